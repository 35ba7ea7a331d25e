import QtQuick

// Rows, or with several columns a grid, that C++ fills. A row takes the width `parent.cellWidth`.
Item {
    id: list

    property alias columns: rows.columns
    property alias spacing: rows.spacing
    /// What to say while there are no rows: what the player can do next.
    property alias emptyKey: advice.key
    property alias emptyIcon: glyph.name
    /// A spinner stands in for the advice.
    property bool loading: false
    readonly property bool empty: !loading && rows.visibleChildren.length === 0
    readonly property bool atEnd: area.contentY >= area.reach - 1

    function scrollTo(y) {
        rows.forceLayout()
        area.scrollTo(y)
    }

    ScrollArea {
        id: area
        anchors.fill: parent
        contentHeight: rows.height

        Grid {
            id: rows

            readonly property real cellWidth: Math.floor((width + spacing) / columns - spacing)

            objectName: "listRows"
            width: area.width
            columns: 1
            spacing: Theme.gap
        }
    }

    Column {
        visible: list.empty && advice.key !== ""
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            size: name ? 56 : 1
            color: Theme.parchmentEdge
        }

        Label {
            id: advice
            objectName: "emptyAdvice"
            width: list.width - 4 * Theme.margin
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Spinner {
        visible: list.loading && rows.visibleChildren.length === 0
        anchors.centerIn: parent
    }
}
