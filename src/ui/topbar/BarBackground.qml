import QtQuick
import Kit

// A walnut beam with a brass edge, and its shadow.
Box {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.walnutEdge }
        GradientStop { position: 0.35; color: "#3E2413" }
        GradientStop { position: 1; color: Theme.walnut }
    }

    Box {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.goldLip
    }

    Box {
        anchors { left: parent.left; right: parent.right; top: parent.bottom }
        height: 8
        gradient: Gradient {
            GradientStop { position: 0; color: "#66000000" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
