import QtQuick
import Kit

// Points out the top bar's close button, from just below it.
Pressable {
    id: hint

    property real pulse: 0

    x: parent.width - width - Theme.gap
    y: 62
    width: words.implicitWidth + 2 * Theme.margin
    key: "Reward_Continue"
    // Where it shows, it is the way on.
    main: true
    // The close button that it points out stands above it.
    shortcutBelow: true

    Lively { id: lively; active: hint.visible }

    // At rest the ring has faded out.
    NumberAnimation on pulse {
        running: lively.running
        alwaysRunToEnd: true
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
    }

    Box {
        x: hint.width - 22 - width / 2
        y: -30 - height / 2
        width: 48 + 26 * hint.pulse
        height: width
        radius: width / 2
        color: Theme.goldLight
        opacity: 1 - hint.pulse
    }

    Box { x: hint.width - 30; y: 1; width: 16; height: 16; rotation: 45; color: Theme.parchmentLight }

    Box {
        anchors { fill: parent; topMargin: 8 }
        radius: 10
        color: Theme.parchmentLight

        Label {
            id: words
            anchors.centerIn: parent
            key: hint.key
            font.weight: Font.Black
        }
    }
}
