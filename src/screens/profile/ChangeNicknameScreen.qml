import QtQuick
import Kit
import "../../ui/player"

View {
    id: view

    property bool affordable: true

    Panel {
        anchors.centerIn: parent
        width: view.columnWidth
        height: form.y + form.height + 32

        Ribbon {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "Nickname_Title"
        }

        Column {
            id: form
            x: 24
            y: 56
            width: parent.width - 48
            spacing: Theme.margin

            FramedAvatar {
                objectName: "portrait"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 144
            }

            Label {
                objectName: "hint"
                width: parent.width
                height: 48
                key: "Nickname_Hint"
                horizontalAlignment: Text.AlignHCenter
            }

            Field {
                objectName: "newNickname"
                width: parent.width
                height: 52
                maximumLength: 24
                alignment: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Label { height: 32; key: "Nickname_Cost"; color: Theme.inkSoft }

                Label {
                    objectName: "cost"
                    height: 32
                    color: view.affordable ? Theme.felt : Theme.terracotta
                    font { pixelSize: 22; weight: Font.Black }
                }
            }

            Button {
                objectName: "confirm"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                tone: Button.Gold
                key: "Profile_Save"
            }
        }
    }
}
