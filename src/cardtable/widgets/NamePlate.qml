import QtQuick
import Kit

// A player's name on a small dark plate.
Item {
    width: Math.min(150, 2 * Math.ceil(measure.advanceWidth / 2) + 26)
    height: 28

    TextMetrics {
        id: measure

        font: name.font
        text: name.text
    }

    Box {
        anchors.fill: parent
        radius: 8
        color: Theme.shade
        border.color: "#40F2B632"
        visible: name.text !== ""

        Label {
            id: name

            objectName: "name"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: Theme.parchment
            font.pixelSize: 15
            font.bold: true
        }
    }
}
