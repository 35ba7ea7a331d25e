import QtQuick
import Kit

// The awning with its sign and two lanterns. Motes of dust glint by day, and fireflies by night.
Item {
    id: front

    property real nightLevel
    property color lightColor
    property bool isDay
    property real phase: 0

    height: 56

    Lively { id: lively; active: front.visible }

    // At rest the motes fade out where they float, and they fade in and float on from there when the player stirs.
    property real glint: lively.running ? 1 : 0

    Behavior on glint { NumberAnimation { duration: 600 } }

    NumberAnimation on phase {
        running: true
        paused: !lively.running
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: 6000
    }

    Picture {
        anchors.fill: parent
        name: "shop/awning"
        fill: Picture.Stretch
    }

    Blocker {}

    Repeater {
        model: [8, front.width - 72]

        Item {
            x: modelData
            y: 18
            width: 64
            height: 64

            Picture { x: -38; y: -32; width: 140; height: 140; name: "fx/glow"; opacity: front.nightLevel }
            Picture { anchors.fill: parent; name: "shop/lantern"; tint: front.lightColor }

            Repeater {
                model: 3

                Picture {
                    x: 26 + 28 * Math.cos(front.phase + 2.1 * index)
                    y: 32 + 20 * Math.sin(2 * front.phase + index)
                    width: front.isDay ? 10 : 16
                    height: width
                    name: front.isDay ? "fx/spark" : "fx/glow"
                    visible: front.glint > 0
                    opacity: front.glint * (0.5 + 0.5 * Math.sin(3 * front.phase + 2 * index))
                }
            }
        }
    }

    Ribbon {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        key: "Shop"
    }
}
