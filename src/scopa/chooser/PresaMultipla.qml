import QtQuick
import Kit

// One capture of the chooser: its cards side by side on a button.
Pressable {
    id: entry

    property var faces: []

    /// The keyboard's ring came or went.
    signal ringMoved

    onActiveFocusChanged: ringMoved()
    readonly property int cardWidth: 48
    readonly property int padding: 6

    // The list clips its entries, so the keyboard's ring stays within.
    ringOutset: 0
    ringRadius: 10
    width: faces.length * (cardWidth + cards.spacing) - cards.spacing + 2 * padding
    height: cardWidth * 5 / 3 + 2 * padding + 3

    Box {
        anchors { fill: parent; topMargin: 3 }
        radius: 10
        color: Theme.feltDark
    }

    Box {
        y: entry.pressed ? 3 : 0
        width: parent.width
        height: parent.height - 3
        radius: 10
        color: Theme.felt
        border { width: 2; color: entry.pressed ? Theme.gold : Theme.feltDark }

        Row {
            id: cards

            anchors.centerIn: parent
            spacing: 3

            Repeater {
                model: entry.faces

                Picture {
                    required property string modelData

                    width: entry.cardWidth
                    height: width * 5 / 3
                    name: modelData
                }
            }
        }
    }
}
