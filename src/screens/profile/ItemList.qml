import QtQuick
import Kit

Tile {
    id: tile

    property alias photo: picture.name
    property bool facebook: false

    width: parent.cellWidth
    height: width

    Picture {
        id: picture
        anchors { fill: parent; margins: 10 }
        fill: Picture.Crop
        radius: width / 2
    }

    Badge {
        visible: tile.facebook
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
        color: "#2A5AA8"
        plain: "Facebook"
    }

    Badge {
        visible: tile.selected
        anchors { top: parent.top; right: parent.right; margins: 4 }
        color: Theme.felt
        icon: "check"
    }
}
