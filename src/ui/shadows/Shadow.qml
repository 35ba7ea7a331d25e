import QtQuick
import Kit

// A blur made of nested faint boxes, under its parent or, when inset, along the inside of its edge.
Item {
    id: shadow

    property bool inset: false
    property real angle: 90
    property color color: "black"
    property real size: 8
    property real spread: 0
    property real distance: 4
    property real strength: 0.3

    readonly property int steps: 6

    x: inset ? 0 : distance * Math.cos(angle * Math.PI / 180)
    y: inset ? 0 : distance * Math.sin(angle * Math.PI / 180)
    z: inset ? 1 : -1
    width: parent.width
    height: parent.height

    Repeater {
        model: shadow.steps

        Box {
            readonly property real reach: shadow.spread + shadow.size * (index + 1) / shadow.steps

            anchors { fill: parent; margins: shadow.inset ? 0 : shadow.size / 2 - reach }
            radius: Theme.radius + (shadow.inset ? 0 : reach)
            color: shadow.inset ? "transparent" : shadow.color
            border { width: shadow.inset ? reach : 0; color: shadow.color }
            opacity: shadow.strength / shadow.steps
        }
    }
}
