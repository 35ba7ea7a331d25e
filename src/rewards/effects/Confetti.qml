import QtQuick
import Kit

// One shower over the whole view, each time that `falling` turns true.
Item {
    id: shower

    property bool falling: false
    property real progress: 0

    // From 0 to 1, and the same for a piece at every showing.
    function scatter(piece, aspect) {
        const wave = Math.sin(piece * 12.9898 + aspect * 78.233) * 43758.5453
        return wave - Math.floor(wave)
    }

    anchors.fill: parent

    NumberAnimation on progress { id: fall; running: shower.falling && shower.visible; from: 0; to: 1; duration: 4500 }

    Repeater {
        model: fall.running ? 56 : 0

        Picture {
            readonly property real lane: shower.scatter(index, 1)
            readonly property real lag: 0.4 * shower.scatter(index, 2)
            readonly property real span: 0.35 + 0.25 * shower.scatter(index, 3)
            readonly property real fallen: (shower.progress - lag) / span

            name: "fx/confetti_" + (1 + index % 4)
            width: 16 * (0.8 + span)
            height: width
            x: lane * shower.width + 24 * Math.sin(9 * fallen + index) - width / 2
            y: fallen * (shower.height + 2 * height) - 2 * height
            rotation: (index % 2 ? 620 : -480) * fallen
        }
    }
}
