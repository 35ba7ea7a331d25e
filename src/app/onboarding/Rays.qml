import QtQuick
import Kit

// Slowly turning light behind a prize. Give it a width.
Picture {
    id: rays

    height: width
    name: "fx/rays"
    tint: Theme.goldLight

    RotationAnimation on rotation {
        running: rays.visible
        from: 0
        to: 360
        duration: 30000
        loops: Animation.Infinite
    }
}
