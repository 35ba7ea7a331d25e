import QtQuick
import Kit

// One lamp. It lights at once and dies down, so that a running light has a tail.
Picture {
    id: lamp

    property int kind: 0
    property bool on: false

    name: "light_wheel/lamp_" + kind + "_off"

    Picture {
        anchors.fill: parent
        name: "light_wheel/lamp_" + lamp.kind + "_on"
        opacity: lamp.on ? 1 : 0

        Behavior on opacity {
            id: afterglow

            NumberAnimation { duration: afterglow.targetValue ? 0 : 160 }
        }
    }
}
