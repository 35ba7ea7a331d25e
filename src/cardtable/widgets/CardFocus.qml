import QtQuick
import Kit

// The ring round the card of the hand that the arrow keys have selected, the size of a card.
Item {
    width: 108
    height: 180

    Box {
        anchors { fill: parent; margins: -9 }
        radius: 14
        color: "transparent"
        border { width: 6; color: Theme.focusRing }

        Box {
            anchors { fill: parent; margins: 5 }
            radius: 10
            color: "transparent"
            border { width: 2; color: "white" }
        }
    }
}
