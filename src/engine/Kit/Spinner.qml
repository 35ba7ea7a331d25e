import QtQuick

// A turning coin, for any wait.
Picture {
    id: coin

    width: 56
    height: width
    name: "icons/coin"
    transform: Scale { id: turn; origin.x: coin.width / 2 }

    SequentialAnimation {
        running: coin.visible
        loops: Animation.Infinite

        NumberAnimation { target: turn; property: "xScale"; to: 0.08; duration: 380; easing.type: Easing.InSine }
        NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 380; easing.type: Easing.OutSine }
    }
}
