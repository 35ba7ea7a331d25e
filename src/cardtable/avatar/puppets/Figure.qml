import QtQuick

// The jointed body on the 600 x 600 stage: it breathes, holds a gesture and moves to the gesture's beat.
Item {
    id: figure

    required property string character
    required property var face
    required property var gesture
    required property string mouth
    property bool ledge
    property bool alive

    readonly property string folder: `characters/${character}/`
    readonly property real rise: 3 * (1 + breath.value) + (gesture.hop ?? 0) * Math.abs(pulse.value)
    property real tilt: gesture.tilt ?? 0
    property real drop: gesture.drop ?? 0

    Behavior on tilt { Glide {} }
    Behavior on drop { Glide {} }

    Sway { id: breath; beat: 1800; running: figure.alive }
    Sway { id: pulse; beat: figure.gesture.beat; running: figure.alive }

    Loader {
        active: figure.character === "premium3"
        sourceComponent: Cutout {
            name: "characters/premium3/tail"
            area: Qt.rect(400, 340, 200, 260)
            transform: Rotation { origin.x: 30; origin.y: 230; angle: 4 * breath.value + 2 * pulse.value - 4 }
        }
    }
    Item { id: upperArms; y: -figure.rise / 2 }
    Cutout {
        name: figure.folder + "body"
        area: Qt.rect(120, 340, 360, 260)
        transform: Scale { origin.y: 260; yScale: 1 + figure.rise / 230 }
    }
    Cutout { name: "characters/ledge"; area: Qt.rect(20, 570, 560, 34); visible: figure.ledge }
    Head {
        y: figure.drop - figure.rise + (figure.gesture.nod ?? 0) * pulse.value
        folder: figure.folder
        face: figure.face
        mouth: figure.mouth
        alive: figure.alive
        transform: Rotation {
            origin.x: 300
            origin.y: 370
            angle: figure.tilt + (figure.gesture.shake ?? 0) * pulse.value
        }
    }
    Arm { y: upperArms.y; folder: figure.folder; behind: upperArms; pose: figure.gesture.left; pulse: pulse.value }
    Arm {
        y: upperArms.y
        folder: figure.folder
        behind: upperArms
        pose: figure.gesture.right
        pulse: pulse.value
        mirrored: true
    }
    Loader {
        active: figure.face.mark !== undefined
        sourceComponent: Cutout {
            name: "characters/marks/" + (figure.face.mark ?? "sparkles")
            area: Qt.rect(30, 70 + 6 * breath.value, 120, 120)
            scale: 0.92 + 0.08 * pulse.value
        }
    }
}
