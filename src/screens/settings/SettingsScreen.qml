import QtQuick
import Kit
import "../../ui/choices"

Sheet {
    id: view

    component SwitchRow: ListRow {
        property alias switchName: toggle.objectName

        trailingRoom: 72
        onClicked: toggle.click()

        // The row is the one control, for a tap anywhere on it and for the keyboard's focus.
        Switch {
            id: toggle
            enabled: false
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        }
    }

    component Entry: ListRow { chevron: true }

    titleKey: "Settings_Title"
    spacing: Theme.gap

    ScrollArea {
        id: scroll
        objectName: "scroll"
        x: -Theme.gap
        width: parent.width + 2 * Theme.gap + 6
        height: Math.min(items.height, view.height - 240 - Theme.bottomInset)
        contentHeight: items.height

        Column {
            id: items
            objectName: "containerItems"

            // Each row says in which of the settings' places it shows: "home", "match" or "online".
            width: scroll.width - 6
            spacing: Theme.gap

            SwitchRow { objectName: "audioRow"; property var shownIn: ["home", "match", "online"]; switchName: "audio"; icon: "volume_up"; key: "Settings_Sound" }
            SwitchRow { objectName: "pointsRow"; property var shownIn: ["home", "match", "online"]; switchName: "points"; icon: "looks_one"; key: "Settings_Points" }

            ListRow {
                objectName: "speedRow"
                property var shownIn: ["home", "match", "online"]
                interactable: false
                icon: "fast_forward"
                key: "Settings_Speed"
                trailingRoom: speed.width

                TextCycler {
                    id: speed
                    objectName: "speed"
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: 180
                }
            }

            SwitchRow { objectName: "notificationsRow"; property var shownIn: ["home"]; switchName: "notifications"; icon: "notifications"; key: "Settings_Notifications" }
            SwitchRow { objectName: "chatRow"; property var shownIn: ["home", "online"]; switchName: "chat"; icon: "chat_bubble"; key: "Settings_Chat" }

            Entry {
                objectName: "language"
                property var shownIn: ["home"]
                icon: "language"
                key: "Settings_Language"
                route: "UI/SettingsLanguage"

                Label {
                    objectName: "languageName"
                    anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                    color: Theme.inkSoft
                }
            }

            Entry { objectName: "account"; property var shownIn: ["home"]; icon: "account_circle"; key: "Settings_Account"; route: "UI/SettingsAccount" }
            Entry { objectName: "writeUs"; property var shownIn: ["home"]; icon: "mail"; key: "WriteUs_Title"; route: "UI/WriteUs" }
            Entry { objectName: "rules"; property var shownIn: ["home", "match", "online"]; icon: "import_contacts"; key: "Settings_Rules" }
            Entry { objectName: "help"; property var shownIn: ["home", "match", "online"]; icon: "help"; key: "Settings_Help" }
            Entry { objectName: "privacy"; property var shownIn: ["home"]; icon: "lock"; key: "Settings_Privacy" }
            Entry { objectName: "terms"; property var shownIn: ["home"]; icon: "description"; key: "Settings_Terms" }
            Entry { objectName: "otherGames"; property var shownIn: ["home"]; icon: "apps"; key: "Settings_OtherGames" }

            Row {
                id: social

                readonly property real buttonWidth: (items.width - 2 * spacing) / 3

                objectName: "social"

                property var shownIn: ["home"]
                spacing: Theme.gap

                Button { objectName: "website"; width: social.buttonWidth; tone: Button.Paper; fontSize: 16; key: "Settings_Website" }
                Button { objectName: "instagram"; width: social.buttonWidth; tone: Button.Paper; fontSize: 16; plain: "Instagram" }
                Button { objectName: "facebook"; width: social.buttonWidth; tone: Button.Paper; fontSize: 16; plain: "Facebook" }
            }

            Row {
                objectName: "matchButtons"
                property var shownIn: ["match", "online"]
                topPadding: Theme.gap
                spacing: Theme.gap

                Button { objectName: "leave"; width: (items.width - Theme.gap) / 2; tone: Button.Danger; key: "Settings_Leave" }
                Button { objectName: "resume"; width: (items.width - Theme.gap) / 2; tone: Button.Gold; key: "Settings_Resume" }
            }
        }
    }

    Label {
        objectName: "version"
        width: parent.width
        color: Theme.inkSoft
        font.pixelSize: Theme.small
        horizontalAlignment: Text.AlignHCenter
    }
}
