import QtQuick
import Kit

Sheet {
    id: view

    property bool accepted: false

    titleKey: "WriteUs_Title"
    spacing: 12

    Label { objectName: "hint"; width: parent.width; height: 48; key: "WriteUs_Hint"; horizontalAlignment: Text.AlignHCenter }
    Field { objectName: "email"; width: parent.width; placeholderKey: "WriteUs_Email"; maximumLength: 254 }
    TextBox { objectName: "message"; width: parent.width; height: view.height - 620; placeholderKey: "WriteUs_Message" }

    Column {
        width: parent.width

        Pressable {
            objectName: "accept"
            width: parent.width
            height: 48

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                name: view.accepted ? "check_box" : "check_box_outline_blank"
                color: view.accepted ? Theme.felt : Theme.inkSoft
            }

            Label { anchors { fill: parent; leftMargin: 44 } key: "WriteUs_Accept"; font.pixelSize: 16 }
        }

        Link { objectName: "privacy"; anchors.horizontalCenter: parent.horizontalCenter; key: "Settings_Privacy" }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 56

        Button { objectName: "send"; anchors.fill: parent; tone: Button.Gold; icon: "send"; key: "SEND" }
        Pressable { objectName: "incomplete"; anchors.fill: parent }
    }

    Label {
        objectName: "userId"
        width: parent.width
        color: Theme.inkSoft
        font.pixelSize: Theme.small
        horizontalAlignment: Text.AlignHCenter
    }
}
