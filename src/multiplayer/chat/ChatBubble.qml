import QtQuick
import Engine
import Kit

// A speech bubble as wide as its words, with the speaker's name above them. Both are shown literally, and the words'
// emoji at the size of their letters.
Box {
    id: bubble

    property bool mine: false
    property string name
    property string message
    property color nameColor: "#C33521"
    property real maximumWidth: 300

    width: Math.min(maximumWidth, Math.ceil(Math.max(nameSize.advanceWidth, words.implicitWidth)) + 26)
    height: words.y + words.implicitHeight + 10
    radius: Theme.radius
    color: mine ? "#E2F1D6" : "white"
    border { width: 1; color: mine ? "#9DBF8A" : Theme.parchmentEdge }

    TextMetrics { id: nameSize; font: speaker.font; text: bubble.name }

    Label {
        id: speaker
        objectName: "chatName"
        x: 12
        y: 7
        width: bubble.width - 24
        plain: bubble.name
        // The paler colours are deepened until they read on white.
        color: Qt.hsla(bubble.nameColor.hslHue, bubble.nameColor.hslSaturation, Math.min(bubble.nameColor.hslLightness, 0.32), 1)
        font { pixelSize: Theme.small; bold: true }
        fontSizeMode: Text.FixedSize
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    Label {
        id: words
        objectName: "chatText"
        x: 12
        y: 26
        width: bubble.width - 24
        markup: Host.literal(bubble.message)
        fontSizeMode: Text.FixedSize
    }
}
