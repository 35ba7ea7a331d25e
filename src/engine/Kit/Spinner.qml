import QtQuick

// A turning coin, for any wait.
Picture {
    id: coin

    /// A wait that may last long turns only while `spinning`, so that it keeps no core busy.
    property bool spinning: visible

    width: 56
    height: width
    name: "icons/coin"
    transform: Scale { id: turn; origin.x: coin.width / 2 }

    SequentialAnimation {
        running: coin.spinning
        loops: Animation.Infinite
        // A turn begun is ended, so that a coin at rest is seen whole.
        alwaysRunToEnd: true

        NumberAnimation { target: turn; property: "xScale"; to: 0.08; duration: 380; easing.type: Easing.InSine }
        NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 380; easing.type: Easing.OutSine }
    }
}
