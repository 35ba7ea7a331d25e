import QtQuick
import Kit

// An invitation to tap, which breathes.
Title {
    id: hint

    light: true
    font.pixelSize: 22

    Lively { id: lively; active: hint.visible }

    SequentialAnimation on scale {
        running: lively.running
        alwaysRunToEnd: true
        loops: Animation.Infinite

        NumberAnimation { to: 1.06; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
