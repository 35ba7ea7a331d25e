import QtQuick

// How every joint moves from one pose to the next.
NumberAnimation {
    duration: 260
    easing.type: Easing.OutBack
    easing.overshoot: 1
}
