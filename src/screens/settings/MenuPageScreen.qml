import QtQuick
import Kit
import "../profile"
import "../../ui/player"

Page {
    id: page

    property bool hasRules: false
    property bool isCountingDown: false
    /// Empty while no countdown runs.
    property string countdown

    titleKey: "Menu_Title"

    Column {
        id: column

        // What a tall screen has to spare, from 0 to 1.
        readonly property real ease: Math.max(0, Math.min(1.5, (parent.height - 620) / 100))
        readonly property real rowHeight: 52 + 8 * ease
        readonly property real thirdWidth: (width - 2 * Theme.gap) / 3

        width: parent.width
        spacing: Theme.gap + 4 * ease

        Pressable {
            id: profile
            objectName: "profile"
            width: parent.width
            height: 96 + 12 * column.ease
            route: "UI/Profile"

            LevelledAvatar {
                id: portrait
                width: parent.height
            }

            Column {
                anchors { left: portrait.right; leftMargin: 20; right: chevron.left; verticalCenter: parent.verticalCenter }
                spacing: 4

                Title {
                    objectName: "greeting"
                    width: parent.width
                    height: 52
                    font.pixelSize: 24
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }

                CaptionedBar { objectName: "userExperience"; width: parent.width; captionName: "userExperienceLabel" }
            }

            Icon {
                id: chevron
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 32
                name: "chevron_right"
                color: Theme.inkSoft
            }
        }

        Row {
            id: tiles

            readonly property real tileWidth: page.hasRules ? column.thirdWidth : (column.width - spacing) / 2

            height: column.parent.height - profile.height - 4 * column.rowHeight - 28 - 56 - 7 * column.spacing
            spacing: Theme.gap

            Tile { objectName: "cards"; width: tiles.tileWidth; height: tiles.height; key: "Cards_Title"; route: "UI/Cards" }

            Tile {
                objectName: "rules"
                visible: page.hasRules
                width: tiles.tileWidth
                height: tiles.height
                route: "UI/GameStyle"

                Grid {
                    id: gameStyle
                    objectName: "gameStyle"

                    property var icons: []

                    anchors { centerIn: parent; verticalCenterOffset: -16 }
                    columns: 2

                    Repeater {
                        model: gameStyle.icons

                        Picture { width: 50; height: 50; name: modelData }
                    }
                }

                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                    height: 36
                    key: "GameStyle_Title"
                    font { pixelSize: 15; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Tile {
                objectName: "wheel"
                width: tiles.tileWidth
                height: tiles.height
                art: page.isCountingDown ? "icons/light_wheel_gold" : "icons/light_wheel"
                plain: page.isCountingDown && page.countdown || Words.text("Menu_Wheel")
                rotation: 5 * Math.sin(wobble.progress * 3 * Math.PI) * (1 - wobble.progress)

                Motion { id: wobble; objectName: "pushWinIcon"; duration: 700 }
            }
        }

        ListRow { objectName: "invite"; height: column.rowHeight; icon: "person_add"; key: "Menu_Invite"; chevron: true }
        ListRow { objectName: "settings"; height: column.rowHeight; icon: "settings"; key: "Settings_Title"; chevron: true; route: "UI/Settings" }
        ListRow { objectName: "help"; height: column.rowHeight; icon: "help"; key: "Settings_Help"; chevron: true }
        ListRow { objectName: "otherGames"; height: column.rowHeight; icon: "apps"; key: "Settings_OtherGames"; chevron: true }

        Heading { key: "Menu_Share" }

        Row {
            spacing: Theme.gap

            Button { objectName: "shareLevel"; width: column.thirdWidth; tone: Button.Paper; fontSize: 16; art: "icons/star"; key: "Menu_ShareLevel" }
            Button { objectName: "shareFrame"; width: column.thirdWidth; tone: Button.Paper; fontSize: 16; art: "frames/frame_3"; key: "Profile_Frame" }
            Button { objectName: "shareWin"; width: column.thirdWidth; tone: Button.Paper; fontSize: 16; art: "icons/trophy"; key: "Menu_ShareWin" }
        }
    }
}
