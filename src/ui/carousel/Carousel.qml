import QtQuick

// The strip: C++ places the slots around the middle, and hears of drags and taps in the strip's own units.
Item {
    id: strip

    /// A press that travels less than this is a tap.
    readonly property real slack: 8

    signal dragBegan
    signal dragged(real distance)
    signal dragEnded
    signal tapped(real fromMiddle)

    MouseArea {
        property real lastX
        property bool dragging: false

        anchors.fill: parent
        preventStealing: true
        cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => lastX = mouse.x
        onPositionChanged: mouse => {
            if (!dragging && Math.abs(mouse.x - lastX) < strip.slack)
                return
            if (!dragging)
                strip.dragBegan()
            dragging = true
            strip.dragged(mouse.x - lastX)
            lastX = mouse.x
        }
        onReleased: mouse => {
            if (dragging)
                strip.dragEnded()
            else
                strip.tapped(mouse.x - width / 2)
            dragging = false
        }
        onCanceled: {
            if (dragging)
                strip.dragEnded()
            dragging = false
        }
    }

    Item {
        objectName: "slots"
        anchors.centerIn: parent
    }
}
