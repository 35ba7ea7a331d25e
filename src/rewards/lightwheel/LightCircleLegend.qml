import QtQuick
import Kit

// What one kind of lamp is worth; dimmed once that kind has left the ring.
Item {
    id: entry

    property alias kind: lamp.kind
    property alias on: lamp.on
    property alias markup: worth.markup
    property bool won: false

    height: 92

    Box {
        anchors.fill: parent
        visible: entry.won
        radius: 10
        color: Theme.felt
        border { width: 2; color: Theme.gold }
    }

    LightCircle {
        id: lamp
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
    }

    Label {
        id: worth
        objectName: "worth"
        y: 46
        width: parent.width
        opacity: lamp.on ? 1 : 0.45
        color: Theme.parchmentLight
        font { pixelSize: Theme.small; weight: Font.Black }
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
