import QtQuick
import Kit

Badge {
    id: badge

    x: parent.width - width * 0.75
    y: -height * 0.25
    z: 1
    icon: caption ? "" : "priority_high"

    NumberAnimation on scale { from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
}
