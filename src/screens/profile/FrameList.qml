import QtQuick
import Kit

Tile {
    id: tile

    /// How a locked frame is earned.
    property string requirement

    width: parent.cellWidth
    height: 140

    Box {
        visible: tile.locked && tile.requirement !== ""
        anchors { left: parent.left; right: parent.right; margins: Theme.gap }
        y: 34
        height: 40
        radius: 10
        color: "#E64A2C18"

        Label {
            anchors { fill: parent; margins: 2 }
            plain: tile.requirement
            color: Theme.parchmentLight
            font { pixelSize: Theme.small; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
