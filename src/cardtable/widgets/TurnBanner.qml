import QtQuick
import Kit

// Says whose turn it is: gold and breathing while the user is awaited, dark while the opponent thinks.
Item {
    id: banner

    property bool urgent: false

    width: Math.min(300, 2 * Math.ceil(caption.implicitWidth / 2) + 36)
    height: 36

    Box {
        anchors.fill: parent
        anchors.margins: -4
        radius: height / 2
        color: Theme.goldLight
        visible: banner.urgent
        opacity: 0.05

        Lively { id: breathing; active: banner.urgent && banner.visible }

        // It ends each breath that it has begun, faint.
        SequentialAnimation on opacity {
            running: breathing.running
            alwaysRunToEnd: true
            loops: Animation.Infinite

            NumberAnimation { from: 0.05; to: 0.4; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.4; to: 0.05; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Box {
        anchors.fill: parent
        radius: height / 2
        border.color: banner.urgent ? Theme.goldLip : "#40F6EBD2"
        border.width: 2
        color: banner.urgent ? Theme.gold : Theme.shade
    }

    Label {
        id: caption

        objectName: "caption"
        anchors.centerIn: parent
        color: banner.urgent ? Theme.ink : Theme.parchment
        font.bold: true
    }
}
