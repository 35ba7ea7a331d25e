import QtQuick
import Kit

// Blocks the screen at once, but shows itself only gradually, so that a quick answer does not make it flash.
Item {
    id: loader

    anchors.fill: parent
    z: 1

    Blocker {}

    Box {
        anchors.fill: parent
        color: Theme.shade

        NumberAnimation on opacity {
            running: loader.visible
            from: 0
            to: 1
            duration: 450
            easing.type: Easing.InCubic
        }

        Picture {
            anchors.centerIn: parent
            width: 200
            height: width
            name: "fx/glow"
            opacity: 0.35
        }

        Spinner {
            anchors.centerIn: parent
            width: 64
        }
    }
}
