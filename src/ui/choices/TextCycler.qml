import QtQuick
import Kit

Item {
    implicitWidth: 200
    implicitHeight: previous.height

    IconButton {
        id: previous
        objectName: "previous"
        tone: Button.Paper
        icon: "chevron_left"
    }

    Label {
        objectName: "option"
        anchors { left: previous.right; right: next.left; margins: 4 }
        height: Theme.touch
        font.weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
    }

    IconButton {
        id: next
        objectName: "next"
        anchors.right: parent.right
        tone: Button.Paper
        icon: "chevron_right"
    }
}
