import QtQuick

// One row of a list. With a caption it is a ready menu entry (icon, caption, chevron); without, put your own inside.
Pressable {
    id: row

    property string icon
    property bool selected: false
    property bool chevron: false
    /// Keeps the caption clear of what you put at the right end.
    property real trailingRoom: chevron ? 32 : 0

    // Rows and tiles stand in lists that clip them, so the keyboard's ring is drawn within.
    ringOutset: 0
    ringRadius: 12
    width: parent ? parent.cellWidth ?? parent.width : implicitWidth
    implicitHeight: 56

    Box {
        anchors.fill: parent
        radius: 12
        color: row.pressed && row.interactable ? Theme.parchmentDark : row.selected ? "#FFE9AE" : Theme.parchmentLight
        border { width: row.selected ? 2 : 1; color: row.selected ? Theme.goldLip : Theme.parchmentEdge }
    }

    Icon {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        color: Theme.walnutLight
    }

    Label {
        anchors { fill: parent; leftMargin: row.icon ? 56 : Theme.margin; rightMargin: Theme.gap + row.trailingRoom }
        key: row.key
        markup: row.markup
        plain: row.plain
        font.bold: true
    }

    Icon {
        visible: row.chevron
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.inkSoft
    }
}
