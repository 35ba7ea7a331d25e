import QtQuick
import Kit

// One of the player's choices: what you put in, over its name.
Item {
    default property alias pictures: room.data
    property alias labelName: label.objectName
    property alias font: label.font

    width: parent.cellWidth
    height: parent.height

    Item {
        id: room
        anchors { fill: parent; bottomMargin: label.height }
    }

    Label {
        id: label
        anchors.bottom: parent.bottom
        width: parent.width
        height: 38
        font { pixelSize: 15; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
}
