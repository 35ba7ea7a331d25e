import QtQuick

// One of a row of tabs on parchment.
Pressable {
    id: tab

    property bool selected: false

    implicitWidth: label.implicitWidth + 2 * Theme.margin

    Box {
        anchors.fill: parent
        radius: 12
        color: tab.selected ? Theme.walnut : tab.pressed ? Theme.parchmentEdge : Theme.parchmentDark
    }

    Label {
        id: label
        anchors { fill: parent; margins: 4 }
        key: tab.key
        markup: tab.markup
        plain: tab.plain
        color: tab.selected ? Theme.parchmentLight : Theme.ink
        font { pixelSize: 16; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
}
