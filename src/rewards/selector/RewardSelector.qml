import QtQuick
import Kit

// A slot machine over the dimmed table.
Item {
    id: selector

    readonly property real rowDistance: 52
    readonly property int enterDuration: 450
    readonly property int resultDuration: 1100
    property real scrolled: 0
    // Each runs from 0 to 1.
    property real entered: 0
    property real won: 0
    property real gone: 0

    function reset() {
        entered = won = gone = 0
    }

    anchors.fill: parent
    opacity: Math.min(1, entered * 2) * (1 - gone)

    Box { anchors.fill: parent; color: "#90120A04" }

    Item {
        id: machine
        anchors.centerIn: parent
        width: 280
        height: 210
        scale: 1.25 * (0.6 + 0.4 * selector.entered)

        Picture {
            visible: selector.won > 0
            anchors.centerIn: parent
            // Drawn once at its full size: growing it by its width would draw it afresh in every frame.
            width: 480
            height: 480
            scale: selector.won
            name: "fx/rays"
            tint: Theme.goldLight
            opacity: 0.8

            RotationAnimation on rotation {
                running: selector.visible && selector.won > 0
                from: 0
                to: 360
                duration: 12000
                loops: Animation.Infinite
            }
        }

        Picture {
            x: 28
            y: 27
            width: 224
            height: 156
            name: "selector/drum"
            clip: true

            Item {
                objectName: "column"
                x: 14
                y: 56 - selector.scrolled
                opacity: 1 - 0.6 * selector.won

                RewardSelectorLabel { y: -selector.rowDistance; amount: "?" }
                RewardSelectorLabel { objectName: "original" }
            }

            Picture { anchors.centerIn: parent; name: "selector/highlight" }
        }

        Picture { anchors.fill: parent; name: "selector/frame" }

        RewardSelectorLabel {
            objectName: "finalLabel"
            visible: selector.won > 0
            anchors.centerIn: parent
            scale: 1 + 0.3 * selector.won
            border { width: 3; color: Theme.goldLight }
        }
    }

    Ribbon {
        objectName: "selectorTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 204
        key: "Selector_Title"
    }

    Title {
        objectName: "selectorHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 148
        width: 380
        light: true
        key: "Selector_Hint"
        font.pixelSize: Theme.large
    }

    Motion {
        objectName: "animator"
        animations: [
            NumberAnimation {
                objectName: "StartAnimation"
                target: selector
                property: "entered"
                from: 0
                to: 1
                duration: selector.enterDuration
                easing.type: Easing.OutBack
            },
            SequentialAnimation {
                objectName: "RollingFinished"

                NumberAnimation { target: selector; property: "won"; to: 1; duration: 300; easing.type: Easing.OutBack }
                PauseAnimation { duration: selector.resultDuration - 300 - Theme.arrive }
                NumberAnimation { target: selector; property: "gone"; to: 1; duration: Theme.arrive }
            }
        ]
    }
}
