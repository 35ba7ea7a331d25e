import QtQuick
import Kit

View {
    id: view

    property string avatar
    property string username
    property string storedName
    property int price: 0
    /// The question about a new nickname takes the place of the choices.
    property bool confirming: false

    component Note: Label {
        width: parent.width
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }

    backdrop: "backdrops/osteria"

    Panel {
        anchors.centerIn: parent
        width: view.columnWidth
        height: column.y + column.height + 24

        Ribbon {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "ProfileSetup_Title"
        }

        Column {
            id: column
            x: 24
            y: 52
            width: parent.width - 48
            spacing: Theme.margin

            Item {
                width: parent.width
                height: 190

                Picture { anchors.centerIn: parent; width: 152; height: width; name: view.avatar }
                Picture { anchors.centerIn: parent; width: 190; height: width; name: "frames/frame_1" }
                IconButton {
                    objectName: "previousAvatar"
                    visible: !view.confirming
                    anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    icon: "chevron_left"
                }
                IconButton {
                    objectName: "nextAvatar"
                    visible: !view.confirming
                    anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    icon: "chevron_right"
                }
            }

            Column {
                visible: !view.confirming
                width: parent.width
                spacing: Theme.margin

                Note { objectName: "hint"; key: "ProfileSetup_Hint" }
                Row {
                    spacing: Theme.gap

                    Field {
                        objectName: "nickname"
                        width: column.width - Theme.touch - Theme.gap
                        maximumLength: 24
                        alignment: TextInput.AlignHCenter
                    }
                    IconButton { objectName: "shuffle"; tone: Button.Paper; icon: "casino" }
                }
                Button {
                    objectName: "done"
                    width: parent.width
                    tone: Button.Gold
                    key: view.username === view.storedName ? "ProfileSetup_Play" : "Onboarding_Next"
                }
                Box { width: parent.width; height: 1; color: Theme.parchmentEdge }
                Note { objectName: "signInHint"; key: "ProfileSetup_SignIn" }
                Button { objectName: "facebook"; width: parent.width; fontSize: 18; icon: "link"; key: "ProfileSetup_Facebook" }
                Button { objectName: "apple"; width: parent.width; fontSize: 18; icon: "link"; key: "ProfileSetup_Apple" }
            }

            Column {
                visible: view.confirming
                width: parent.width
                spacing: Theme.margin

                Title { objectName: "newNickname"; width: parent.width; plain: view.username }
                Note {
                    objectName: "price"
                    markup: Words.text("ProfileSetup_Price").replace("[%price]", Words.number(view.price))
                }
                Button { objectName: "change"; width: parent.width; tone: Button.Gold; key: "ProfileSetup_Change" }
                Button {
                    objectName: "keep"
                    width: parent.width
                    fontSize: 18
                    plain: Words.text("ProfileSetup_Keep").split("[%username]").join(view.storedName)
                }
                Link { objectName: "cancel"; anchors.horizontalCenter: parent.horizontalCenter; key: "CANCEL" }
            }
        }
    }
}
