import QtQuick
import Kit

// Lamplight on the felt under the user's hand, while it is theirs to play.
Item {
    id: light

    property bool lit: false

    width: 520
    height: 330

    Picture {
        anchors.fill: parent
        name: "fx/glow"
        fill: Picture.Stretch
        tint: Theme.goldLight
        opacity: light.lit ? 0.6 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.arrive }
        }
    }
}
