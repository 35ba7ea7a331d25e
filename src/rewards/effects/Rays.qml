import QtQuick
import Kit

// Turning rays in a glow, centred behind a prize.
Item {
    id: rays

    anchors.centerIn: parent
    width: 520
    height: width

    Lively { id: lively; active: rays.visible }

    Picture {
        anchors.fill: parent
        name: "fx/rays"

        // At rest the rays hold their angle, and they turn on from it when the player stirs.
        NumberAnimation on rotation { running: true; paused: !lively.running; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
    }

    Picture {
        anchors { fill: parent; margins: rays.width * 0.14 }
        name: "fx/glow"
        opacity: 0.7
    }
}
