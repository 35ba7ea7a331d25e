import QtQuick
import Kit
import "../../cardtable/avatar/puppets"

Item {
    id: slot

    property string table
    property bool open: false
    property bool locked: false
    property bool selected: false
    property int animation: 0
    /// 1 in the centre, 0 from one slot away.
    property real nearness: 0

    readonly property real growth: 1.55

    width: 196
    height: width
    visible: opacity > 0 && table !== ""

    // Laid out at its largest and scaled down, so that it is sharp in the centre.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 34 - 34 * slot.nearness }
        width: slot.width * slot.growth
        height: width
        scale: (1 + (slot.growth - 1) * slot.nearness) / slot.growth

        Picture {
            anchors.centerIn: parent
            width: parent.width * 1.5
            height: width
            name: "fx/glow"
            opacity: slot.selected && !slot.locked ? 0.55 * slot.nearness : 0

            Behavior on opacity { NumberAnimation { duration: Theme.arrive } }
        }

        CarouselFigure {
            anchors.fill: parent
            table: slot.table || "free"
            open: slot.open
            locked: slot.locked
            animation: slot.animation
        }

        Picture {
            objectName: "lock"
            visible: slot.locked
            anchors { centerIn: parent; verticalCenterOffset: 24 }
            width: 88
            height: width
            name: "icons/lock"
        }
    }
}
