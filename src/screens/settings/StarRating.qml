import QtQuick
import Kit

Pressable {
    property bool filled: false

    width: 60
    height: 60
    scale: pressed ? 0.9 : filled ? 1 : 0.88

    Behavior on scale { NumberAnimation { duration: Theme.arrive; easing.type: Easing.OutBack } }

    Picture {
        anchors { fill: parent; margins: 2 }
        name: "icons/star"
        grey: !parent.filled
        opacity: parent.filled ? 1 : 0.5
    }
}
