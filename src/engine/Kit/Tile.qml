import QtQuick

// One choice among several: a picture over a caption, ticked when selected.
Pressable {
    id: tile

    property alias art: picture.name
    property bool selected: false
    property bool locked: false
    readonly property bool framed: true

    // Rows and tiles stand in lists that clip them, so the keyboard's ring is drawn within.
    ringOutset: 0
    ringRadius: 12
    implicitWidth: 112
    implicitHeight: 128
    scale: pressed && interactable ? 0.96 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Box {
        anchors.fill: parent
        radius: 12
        color: tile.selected ? "#FFE9AE" : Theme.parchmentLight
        border { width: tile.selected ? 3 : 1; color: tile.selected ? Theme.goldLip : Theme.parchmentEdge }
    }

    Picture {
        id: picture
        objectName: "tilePicture"
        anchors { fill: parent; margins: Theme.gap; bottomMargin: tile.caption ? label.height + 4 : Theme.gap }
        grey: tile.locked
        opacity: tile.locked ? 0.6 : 1
    }

    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        height: tile.art ? 36 : tile.height - 8
        key: tile.key
        markup: tile.markup
        plain: tile.plain
        font { pixelSize: 15; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }

    Badge {
        visible: tile.selected || tile.locked
        anchors { top: parent.top; right: parent.right; margins: 4 }
        color: tile.locked ? Theme.walnut : Theme.felt
        icon: tile.locked ? "lock" : "check"
    }
}
