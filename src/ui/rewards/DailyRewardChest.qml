import QtQuick
import Kit

// The chest of one day of the prize calendar. Today's rattles in a glow; a collected one stays open and pale.
Motion {
    id: chest

    /// "base", "gift" or "free".
    property string kind: "base"
    property bool open: false
    property bool calling: false
    property bool spent: false

    function pose(isOpen, isCalling, isSpent) {
        open = isOpen
        calling = isCalling
        spent = isSpent
        box.scale = 1
    }

    implicitWidth: 96
    implicitHeight: 96
    animations: [
        ScriptAction { objectName: "Idle"; script: chest.pose(false, false, false) },
        ScriptAction { objectName: "IdleActive"; script: chest.pose(false, true, false) },
        ScriptAction { objectName: "Close"; script: chest.pose(false, false, false) },
        ScriptAction { objectName: "Open"; script: chest.pose(true, false, true) },
        SequentialAnimation {
            objectName: "Collect"

            NumberAnimation { target: box; property: "scale"; to: 0.82; duration: 160; easing.type: Easing.InQuad }
            ScriptAction { script: chest.pose(true, false, false) }
            NumberAnimation { target: box; property: "scale"; from: 1.3; to: 1; duration: 420; easing.type: Easing.OutBack }
        }
    ]

    Picture {
        visible: chest.calling || (chest.open && !chest.spent)
        anchors.centerIn: parent
        width: parent.width * 1.5
        height: width
        name: "fx/glow"
    }

    Picture {
        id: box
        objectName: "box"
        anchors.fill: parent
        name: "chests/" + chest.kind + (chest.open ? "_open" : "_closed")
        opacity: chest.spent ? 0.6 : 1

        Lively { id: shaking; active: chest.calling && chest.visible }

        SequentialAnimation on rotation {
            running: shaking.running
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: -6; duration: 70 }
            NumberAnimation { to: 6; duration: 120 }
            NumberAnimation { to: -4; duration: 110 }
            NumberAnimation { to: 0; duration: 80 }
            PauseAnimation { duration: 1100 }
        }
    }
}
