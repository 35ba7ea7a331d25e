import QtQuick
import Kit

// A small stack of backs beside a fan of three faces, as large as its room allows.
Item {
    id: preview

    property string back
    property var faces: []

    component Card: Item {
        property alias art: face.name

        height: width * 5 / 3

        Picture {
            anchors { centerIn: parent; verticalCenterOffset: 3 }
            width: parent.width * 200 / 152
            height: parent.height * 302 / 254
            name: "kit/card_shadow"
        }

        Picture {
            id: face
            anchors.fill: parent
        }
    }

    implicitWidth: 380
    implicitHeight: 200

    Item {
        id: cards

        readonly property real cardWidth: Math.min(preview.width / 4.2, preview.height / 1.95)

        objectName: "cards"
        anchors.centerIn: parent
        width: cardWidth * 4.1
        height: cardWidth * 5 / 3

        Repeater {
            model: 3

            Card {
                x: 3 * index
                y: 6 - 3 * index
                width: cards.cardWidth
                art: preview.back
            }
        }

        Repeater {
            model: preview.faces

            Card {
                x: cards.cardWidth * (1.4 + 0.76 * index)
                y: index === 1 ? -4 : 4
                width: cards.cardWidth
                rotation: 8 * (index - 1)
                art: modelData
            }
        }
    }
}
