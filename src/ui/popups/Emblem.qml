import QtQuick
import Kit

// A popup's picture, with turning rays behind it when it is a prize.
Item {
    id: emblem

    property alias art: picture.name
    property alias pictureName: picture.objectName
    property bool radiant: false

    visible: art !== ""
    width: radiant ? 136 : 88
    height: width

    Picture {
        visible: emblem.radiant
        anchors.centerIn: parent
        width: 176
        height: width
        name: "fx/rays"
        tint: Theme.gold

        Lively { id: lively; active: emblem.radiant && emblem.visible }

        RotationAnimation on rotation {
            running: true
            paused: !lively.running
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
        }
    }

    Picture {
        id: picture
        anchors { fill: parent; margins: emblem.radiant ? 12 : 0 }
    }
}
