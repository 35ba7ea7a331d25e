import QtQuick
import Kit

Motion {
    id: motion

    function overshoot(t) {
        const rest = Math.max(0, Math.min(1, t)) - 1
        return 1 + rest * rest * (2.7 * rest + 1.7)
    }

    anchors.horizontalCenter: parent.horizontalCenter
    width: 400
    height: 128
    duration: 700

    Panel {
        dark: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12 + 40 * motion.overshoot(motion.progress * 2 - 1)
        width: Math.max(180, score.implicitWidth + 56)
        height: 72
        visible: motion.progress > 0.5 && score.caption !== ""

        Label {
            id: score
            objectName: "score"
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            color: Theme.goldLight
            font { pixelSize: 32; weight: Font.Black }
        }
    }

    Picture {
        objectName: "banner"
        width: parent.width
        height: 80
        name: "kit/ribbon"
        scale: motion.overshoot(motion.progress * 2)

        Title {
            objectName: "message"
            anchors { fill: parent; leftMargin: 64; rightMargin: 64; topMargin: 4; bottomMargin: 18 }
            light: true
            font.pixelSize: 34
            wrapMode: Text.NoWrap
        }
    }
}
