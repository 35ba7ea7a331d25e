import QtQuick
import Kit

// The machine: the ring of lamps with its lever.
Item {
    id: ring

    /// "standard" or "gold".
    property string finish
    /// The kind of each lamp, clockwise from the top.
    property var kinds: []
    property int lit: -1
    /// While nobody plays, the lamps twinkle.
    property bool idle: false
    property int twinkle: 0

    width: 380
    height: 380

    Lively { id: lively; active: ring.idle && ring.visible }

    NumberAnimation on twinkle { running: lively.running; from: 0; to: 3; duration: 1500; loops: Animation.Infinite }

    Picture {
        x: 366
        y: 222
        name: "light_wheel/" + ring.finish + "_mount"

        Picture {
            y: -88
            name: "light_wheel/" + ring.finish + "_handle"
            transform: Scale { id: throwOfLever; origin.y: 128 }
        }
    }

    Motion {
        objectName: "handle"
        animations: SequentialAnimation {
            objectName: "pull"

            NumberAnimation { target: throwOfLever; property: "yScale"; to: -0.8; duration: 350; easing.type: Easing.InQuad }
            PauseAnimation { duration: 120 }
            NumberAnimation { target: throwOfLever; property: "yScale"; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
    }

    Picture { anchors.fill: parent; name: "light_wheel/" + ring.finish + "_ring" }

    Repeater {
        model: ring.kinds

        LightCircle {
            readonly property real angle: index * 2 * Math.PI / ring.kinds.length

            x: 190 + 151 * Math.sin(angle) - width / 2
            y: 190 - 151 * Math.cos(angle) - height / 2
            width: 64
            height: 64
            kind: modelData
            scale: index === ring.lit ? 1.3 : 1
            z: index === ring.lit ? 1 : 0
            on: ring.idle ? index % 3 === ring.twinkle % 3 : index === ring.lit

            Picture {
                anchors { fill: parent; margins: -22 }
                z: -1
                visible: index === ring.lit
                name: "fx/glow"
            }
        }
    }
}
