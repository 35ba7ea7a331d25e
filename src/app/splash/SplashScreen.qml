import QtQuick
import Kit

View {
    id: splash

    property bool scopa: false

    // The first thing in the window: it is there at once rather than fading in from an empty window, and the screen
    // that follows it fades in above it.
    opacity: 1
    readonly property var hand: scopa ? ["coppe7", "spade7", "denari7", "bastoni7", "denari10"]
                                      : ["coppe3", "spade1", "denari1", "bastoni1", "coppe10"]

    Picture {
        id: logo
        name: "logo/fenwaldo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.height * 0.27 - height / 2
        width: Math.min(splash.columnWidth, 420)
        height: width * 0.55
    }

    Title {
        objectName: "game"
        anchors { top: logo.bottom; horizontalCenter: parent.horizontalCenter }
        light: true
        font.pixelSize: 40
        font.letterSpacing: 3
    }

    // A hand of cards that is fanned out once start-up is done.
    Motion {
        id: cards
        objectName: "cards"

        readonly property real spread: 0.3 + 0.7 * (1 - Math.pow(1 - progress, 3))
        property real wave: 0

        x: splash.width / 2
        y: splash.height * 0.64
        duration: 700

        NumberAnimation on wave { from: 0; to: 2 * Math.PI; duration: 2400; loops: Animation.Infinite; running: splash.visible }

        Repeater {
            model: splash.hand

            Item {
                y: 220
                rotation: (index - 2) * 12 * cards.spread

                Picture { name: "kit/card_shadow"; anchors { fill: face; margins: -8; bottomMargin: -12 } fill: Picture.Stretch }
                Picture {
                    id: face
                    name: "cards/" + modelData
                    x: -width / 2
                    y: -320 + 5 * Math.sin(cards.wave - index * 0.9)
                    width: 108
                    height: 180
                }
            }
        }
    }

    Label {
        objectName: "flavour"
        anchors { bottom: bar.top; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: splash.columnWidth - 2 * Theme.margin
        height: 56
        color: Theme.parchmentLight
        font.pixelSize: 18
        font.italic: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
    }

    ProgressBar {
        id: bar
        objectName: "bar"
        anchors { bottom: parent.bottom; bottomMargin: splash.height * 0.07; horizontalCenter: parent.horizontalCenter }
        width: 300
    }
}
