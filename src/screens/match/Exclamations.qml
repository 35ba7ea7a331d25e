import QtQuick
import Kit

// A comic burst. The player's are bright and rise from below; the opponent's are dark and drop from above.
Item {
    id: exclamations

    /// Upwards.
    property real verticalOffset: 0
    property var look: looks.ScopaPlayer
    property real progress: 0

    readonly property var looks: ({
        ScopaPlayer: { burst: "gold", key: "Exclamation_Scopa", art: "icons/broom", mine: true },
        ScopaFoe: { burst: "red", key: "Exclamation_Scopa", art: "icons/broom", mine: false },
        SettebelloPlayer: { burst: "sky", key: "Exclamation_Settebello", art: "cards/denari7", mine: true },
        SettebelloFoe: { burst: "red", key: "Exclamation_Settebello", art: "cards/denari7", mine: false }
    })

    function exclaim(trigger) {
        look = looks[trigger]
        show.restart()
    }

    anchors.fill: parent

    Picture {
        id: burst
        visible: show.running
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -exclamations.height * 0.08 - exclamations.verticalOffset
                                      + (exclamations.look.mine ? 160 : -160) * (1 - exclamations.progress)
        width: 384
        height: 240
        name: "bursts/" + exclamations.look.burst
        scale: exclamations.progress
        rotation: (exclamations.look.mine ? -6 : 6) * exclamations.progress

        Picture {
            x: 28
            y: -12
            width: 88
            height: 88
            rotation: -14
            name: exclamations.look.art
        }

        Title {
            objectName: "exclamation"
            anchors.centerIn: parent
            width: 232
            height: 100
            key: exclamations.look.key
            light: !exclamations.look.mine
            font.pixelSize: 60
            wrapMode: Text.NoWrap
        }
    }

    SequentialAnimation {
        id: show

        PropertyAction { target: burst; property: "opacity"; value: 1 }
        NumberAnimation {
            target: exclamations
            property: "progress"
            from: 0
            to: 1
            duration: 280
            easing.type: Easing.OutBack
        }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: burst; property: "opacity"; to: 0; duration: Theme.arrive }
    }
}
