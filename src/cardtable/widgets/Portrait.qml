import QtQuick
import Kit

// A player's picture in a brass ring.
Box {
    width: 64
    height: 64
    radius: width / 2
    color: Theme.walnut
    border.color: Theme.gold
    border.width: 2

    Picture {
        objectName: "picture"
        anchors.fill: parent
        anchors.margins: 4
        fill: Picture.Crop
        radius: width / 2
    }
}
