import QtQuick
import Kit

Box {
    id: dot

    property bool current: false
    /// From 0 to 1: the time left on the page.
    property real fill: 0

    width: 16
    height: width
    radius: width / 2
    color: Theme.walnutEdge
    border { width: 1; color: current ? Theme.goldLight : Theme.walnutLight }

    Box {
        anchors.centerIn: parent
        width: 12 * dot.fill
        height: width
        radius: width / 2
        color: dot.current ? "white" : "gray"
    }
}
