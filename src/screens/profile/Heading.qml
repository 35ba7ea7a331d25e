import QtQuick
import Kit

// Names a group of things on parchment, between two rules.
Item {
    property alias key: label.key

    width: parent.width
    height: 28

    Box {
        anchors { left: parent.left; right: label.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.parchmentEdge
    }

    Title {
        id: label
        objectName: "heading"
        anchors.centerIn: parent
        color: Theme.walnutLight
        font.pixelSize: 19
    }

    Box {
        anchors { left: label.right; right: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.parchmentEdge
    }
}
