import QtQuick

// A value that swings between -1 and 1 for as long as it runs, taking `beat` ms each way. Stopped, it ends the swing
// that it has begun, at 0.
QtObject {
    id: sway

    property int beat: 1000
    property bool running
    property real phase
    readonly property real value: Math.sin(phase)

    readonly property NumberAnimation motion: NumberAnimation {
        target: sway
        property: "phase"
        from: 0
        to: 2 * Math.PI
        duration: 2 * sway.beat
        loops: Animation.Infinite
        alwaysRunToEnd: true
        running: sway.running
        onDurationChanged: if (running) restart()
    }
}
