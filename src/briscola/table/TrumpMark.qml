import QtQuick
import Kit

// Where the deck lay, once it is gone: the sign of the trump suit, so that nobody need remember it.
Item {
    id: mark

    property string suit: "denari"

    width: 108
    height: 180

    Column {
        anchors.centerIn: parent
        spacing: 6

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 92
            height: 92
            radius: 46
            color: Theme.parchment
            border { width: 4; color: Theme.gold }

            Picture {
                objectName: "suit"
                anchors.centerIn: parent
                width: 68
                height: 68
                name: `suits/${mark.suit}`
            }
        }

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            width: caption.implicitWidth + 2 * Theme.gap
            height: 28
            radius: 8
            color: Theme.shade

            Label {
                id: caption

                objectName: "caption"
                anchors.centerIn: parent
                key: "TRUMP_MARK"
                color: Theme.goldLight
                font.pixelSize: 19
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
    }
}
