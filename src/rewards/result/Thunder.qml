import QtQuick
import Kit

// Two bolts that flicker once over the stage.
Motion {
    id: thunder

    opacity: 0
    visible: opacity > 0
    animations: SequentialAnimation {
        objectName: "strike"

        NumberAnimation { target: thunder; property: "opacity"; to: 1; duration: 40 }
        NumberAnimation { target: thunder; property: "opacity"; to: 0.2; duration: 120 }
        NumberAnimation { target: thunder; property: "opacity"; to: 1; duration: 40 }
        NumberAnimation { target: thunder; property: "opacity"; to: 0; duration: 600 }
    }

    Picture { x: 24; y: 16; name: "result/bolt"; rotation: -14 }
    Picture { x: parent.width - 72; y: 64; name: "result/bolt"; rotation: 10 }
}
