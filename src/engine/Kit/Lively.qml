import QtQuick
import Engine

// When an endless effect (rays, a glow, a breath) runs: for a few seconds from the moment it can be seen, and again
// whenever the player stirs. Without a graphics card each of its frames is drawn afresh, so a screen that stands
// still would otherwise keep a core busy.
QtObject {
    id: lively

    /// Whether the effect can be seen.
    property bool active: false
    readonly property bool running: active && awake

    property bool awake: false

    function wake() {
        awake = active
        if (active)
            rest.restart()
    }

    onActiveChanged: wake()
    Component.onCompleted: wake()

    property Timer rest: Timer {
        interval: 4000
        onTriggered: lively.awake = false
    }

    property Connections stir: Connections {
        target: Host

        function onStirred() {
            lively.wake()
        }
    }
}
