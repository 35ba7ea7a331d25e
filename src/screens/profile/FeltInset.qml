import QtQuick
import Kit

// A piece of table set into the parchment, on which a choice is shown off.
Box {
    radius: Theme.radius
    color: Theme.walnut

    Picture {
        anchors { fill: parent; margins: 3 }
        name: "kit/felt"
        fill: Picture.Crop
        radius: Theme.radius - 3
    }
}
