import QtQuick
import Kit

Item {
    anchors.fill: parent

    Box {
        objectName: "background"
        anchors.fill: parent
        color: Theme.shade

        Blocker {}
    }

    Panel {
        objectName: "container"
        anchors.centerIn: parent
        width: 400
        height: buttons.y + buttons.height + 24

        Blocker {}

        Ribbon {
            id: title
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
        }

        Label {
            id: body
            objectName: "body"
            x: 24
            y: title.visible ? 56 : 24
            width: parent.width - 48
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            id: buttons
            objectName: "buttons"
            anchors { horizontalCenter: parent.horizontalCenter; top: body.bottom; topMargin: 24 }
            spacing: Theme.gap

            Button { objectName: "decline"; width: 172 }
            Button { objectName: "accept"; width: 172; tone: Button.Gold }
        }
    }
}
