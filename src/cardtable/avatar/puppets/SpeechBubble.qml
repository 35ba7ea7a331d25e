import QtQuick
import Kit

// The sentence being spoken, on a slip of parchment that points up at the speaker.
Box {
    id: bubble

    property alias text: words.text
    property real widest: 160

    width: words.contentWidth + 24
    height: words.height + 12
    radius: 12
    color: Theme.parchment
    border.color: Theme.ink
    border.width: 1.5
    visible: text !== ""
    scale: visible ? 1 : 0.6
    transformOrigin: Item.Top

    Behavior on scale { enabled: bubble.visible; Glide {} }

    Item {
        x: (parent.width - width) / 2
        y: -9
        width: 20
        height: 11
        clip: true

        Box {
            x: 3
            y: 4
            width: 14
            height: 14
            rotation: 45
            antialiasing: true
            color: bubble.color
            border.color: bubble.border.color
            border.width: bubble.border.width
        }
    }

    Text {
        id: words

        anchors.centerIn: parent
        width: bubble.widest - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.ink
        font { family: Theme.textFont; bold: true; pixelSize: Theme.small }
    }
}
