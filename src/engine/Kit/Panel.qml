import QtQuick

// A sheet of parchment in a walnut frame, or with `dark` a walnut board.
Item {
    id: panel

    property bool dark: false
    /// Its frame is an edge that nothing should cover.
    readonly property bool framed: true
    property real radius: 18

    Box {
        anchors { fill: parent; topMargin: 5; bottomMargin: -5 }
        radius: panel.radius
        color: "#50000000"
    }

    Box {
        anchors.fill: parent
        radius: panel.radius
        color: panel.dark ? Theme.walnut : Theme.parchment
        border { width: 3; color: panel.dark ? Theme.walnutEdge : Theme.walnut }

        Box {
            anchors { fill: parent; margins: 6 }
            radius: Math.max(0, panel.radius - 6)
            color: "transparent"
            border { width: 1; color: panel.dark ? Theme.walnutLight : Theme.parchmentEdge }
        }
    }
}
