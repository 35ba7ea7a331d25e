import QtQuick
import Kit

Item {
    id: popup

    property real reveal: 0
    property var texts: []
    property var pictures: []

    signal chosen(int index)

    function cancel() {
        chosen(0)
    }

    anchors.fill: parent
    opacity: reveal

    Box {
        objectName: "overlay"
        anchors.fill: parent
    }

    Pressable {
        objectName: "close"
        anchors.fill: parent
        onClicked: popup.cancel()
    }

    Item {
        id: pivot
        objectName: "pivot"
        x: popup.width / 2
        y: popup.height / 2
        scale: 0.7 + 0.3 * popup.reveal

        Box {
            id: balloon
            x: Math.max(Theme.margin - pivot.x, Math.min(-width / 2, popup.width - Theme.margin - width - pivot.x))
            y: -height - 12
            width: caption.width + 40
            height: caption.height + 28
            radius: Theme.radius
            color: Theme.parchmentLight
            border { width: 2; color: Theme.walnut }

            Label {
                id: caption
                objectName: "caption"
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                markup: popup.texts.length > 0 ? popup.texts[0] : ""
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
            }
        }

        // The tip: the lower half of a turned square, over the balloon's edge.
        Item {
            x: -16
            y: -14
            width: 32
            height: 16
            clip: true

            Box {
                x: 6
                y: -10
                width: 20
                height: 20
                rotation: 45
                antialiasing: true
                color: balloon.color
                border { width: 2; color: Theme.walnut }
            }
        }
    }
}
