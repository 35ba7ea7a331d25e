import QtQuick

// A head with its changeable brows, eyes and mouth. It blinks by itself.
Item {
    id: head

    required property string folder
    required property var face
    required property string mouth
    property bool alive

    readonly property rect features: Qt.rect(170, 130, 260, 280)
    readonly property bool canBlink: !["happy", "closed", "wink", "wide"].includes(face.eyes)
    property bool blinking

    Cutout { name: head.folder + "head"; area: Qt.rect(60, 30, 480, 420) }
    Cutout { name: head.folder + "eyes_" + (head.blinking ? "closed" : head.face.eyes); area: head.features }
    Cutout { name: head.folder + "mouth_" + head.mouth; area: head.features }
    Cutout { name: head.folder + "nose"; area: Qt.rect(90, 180, 420, 190) }
    Cutout { name: head.folder + "brows_" + head.face.brows; area: head.features }

    // Uneven gaps, so that the blinking does not look like a clock.
    SequentialAnimation {
        running: head.alive && head.canBlink
        loops: Animation.Infinite
        onStopped: head.blinking = false

        Blink { after: 1900 }
        Blink { after: 3700 }
        Blink { after: 180 }
        Blink { after: 2900 }
    }

    component Blink: SequentialAnimation {
        id: blink

        property int after

        PauseAnimation { duration: blink.after }
        PropertyAction { target: head; property: "blinking"; value: true }
        PauseAnimation { duration: 110 }
        PropertyAction { target: head; property: "blinking"; value: false }
    }
}
