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
    /// The view's main action, which Enter and Space press when no control has the keyboard's focus.
    property bool main: false
    /// Spends real money. Such a control is never the main action: Enter and Space press it only once the player has
    /// put the focus on it.
    property bool spendsMoney: false
    /// The key that presses it too, as the player reads it, shown while the pointer rests on it or the focus is on it.
    /// The main action's is Enter.
    property string shortcut: main ? Words.text("Key_Enter") : ""
    /// Shows the key below the control, where something stands above it.
    property bool shortcutBelow: false
    /// How far the key's cap stands out of the control; less where a border lies that close, as the top bar's does.
    property int shortcutReach: Theme.keyCapRoom
    /// The corners of the ring that shows the keyboard's focus, and how far it stands outside; a control that is
    /// clipped at its edges draws it within.
    property real ringRadius: Theme.radius
    property real ringOutset: Theme.ringWidth + 2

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
    onVisibleChanged: if (!visible) focus = false
    onInteractableChanged: if (!interactable) focus = false

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        hoverEnabled: control.shortcut !== ""
        onClicked: control.click()
    }

    // The keyboard's focus: a light ring inside a blue one, plain on felt, wood, parchment and gold alike.
    Box {
        visible: control.activeFocus && control.interactable
        anchors { fill: parent; margins: -control.ringOutset }
        z: 100
        radius: control.ringRadius + control.ringOutset
        color: "transparent"
        border { width: Theme.ringWidth; color: Theme.focusRing }

        Box {
            anchors { fill: parent; margins: Theme.ringWidth }
            radius: parent.radius - Theme.ringWidth
            color: "transparent"
            border { width: 2; color: "white" }
        }
    }

    // The key's cap, on the control's top edge, or on its bottom edge for one at the top of the window: it stands out by
    // `Theme.keyCapRoom` and overlaps the control by the rest, where a caption leaves room. Under the pointer it waits a
    // moment.
    Loader {
        active: control.shortcut !== "" && control.interactable && (control.activeFocus || area.containsMouse)
        anchors.horizontalCenter: parent.horizontalCenter
        z: 101
        sourceComponent: Box {
            id: cap

            readonly property bool below: control.shortcutBelow || control.mapToItem(null, 0, 0).y < Theme.keyCapRoom + 4

            y: below ? control.height + control.shortcutReach - height : -control.shortcutReach
            width: Math.max(height, keyName.implicitWidth + 2 * Theme.gap)
            height: Theme.keyCapHeight
            radius: 6
            color: Theme.walnutEdge
            border { width: 1; color: Theme.parchmentEdge }
            opacity: 0

            SequentialAnimation on opacity {
                PauseAnimation { duration: control.activeFocus ? 0 : 500 }
                NumberAnimation { to: 0.95; duration: Theme.quick }
            }

            Label {
                id: keyName
                objectName: "shortcut"
                anchors.centerIn: parent
                plain: control.shortcut
                color: Theme.parchmentLight
                font { pixelSize: Theme.small; bold: true }
            }
        }
    }
}
