import QtQuick
import Engine

// Anything that can be tapped, without a look of its own. Give each an objectName: tests tap by it.
Item {
    id: control

    property bool interactable: true
    /// What a tap sends to the flow, as "category/name".
    property string route
    /// The caption, for the parts that show one; see Label.
    property string key
    property string markup
    property string plain
    readonly property string caption: key ? Words.text(key) : markup || plain
    readonly property bool pressed: area.containsPress
    readonly property bool isControl: true

    signal clicked

    function click() {
        if (!interactable)
            return
        // A listener may change the route; this tap follows the one it began with.
        const destination = route
        clicked()
        if (destination)
            Host.send(destination)
    }

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: control.click()
    }
}
