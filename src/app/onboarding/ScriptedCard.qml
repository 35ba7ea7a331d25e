import QtQuick
import Kit

// A card over its shadow. As `turn` goes from 0 to 1 it shows its back and comes to lie sideways.
Item {
    id: card

    property string face
    property string back
    property real turn: 0

    width: 90
    height: 150
    rotation: 90 * turn

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(Math.PI * card.turn)) }

        Picture {
            anchors { fill: parent; margins: -card.width * 24 / 152 }
            name: "kit/card_shadow"
            fill: Picture.Stretch
        }
        Picture { anchors.fill: parent; name: card.turn < 0.5 ? card.face : card.back }
    }
}
