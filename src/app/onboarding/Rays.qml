import QtQuick
import Kit

// Slowly turning light behind a prize. Give it a width.
Picture {
    id: rays

    height: width
    name: "fx/rays"
    tint: Theme.goldLight

    Lively { id: lively; active: rays.visible }

    RotationAnimation on rotation {
        running: true
        paused: !lively.running
        from: 0
        to: 360
        duration: 30000
        loops: Animation.Infinite
    }
}
