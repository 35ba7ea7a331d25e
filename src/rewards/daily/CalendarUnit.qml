import QtQuick
import Kit
import "../effects"

Motion {
    id: cell

    property bool open: false
    property bool ticked: false
    property bool obscured: false
    property bool glowing: false
    property bool calling: false

    animations: [
        ScriptAction { objectName: "Open"; script: cell.open = true },
        ScriptAction { objectName: "Idle"; script: cell.calling = false },
        ScriptAction { objectName: "IdleActive"; script: cell.calling = true },
        ScriptAction { objectName: "Collect"; script: { cell.calling = false; cell.ticked = true } },
        ScriptAction { objectName: "Close"; script: cell.calling = false }
    ]

    Pop {
        anchors.fill: parent
        shown: cell.open

        Box {
            anchors.fill: parent
            radius: 12
            color: cell.glowing ? Theme.felt : Theme.walnut
            border { width: cell.glowing ? 4 : 2; color: cell.glowing ? Theme.gold : Theme.walnutEdge }
        }

        Picture {
            id: icon
            objectName: "icon"
            anchors.centerIn: parent
            width: Math.min(cell.width - 24, cell.height - 56)
            height: width

            Rays { visible: cell.glowing; z: -1; width: Math.min(cell.width, cell.height) }

            Lively { id: callingLively; active: cell.calling && cell.visible }

            // It ends the call that it has begun, at its own size.
            SequentialAnimation on scale {
                running: callingLively.running
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation { to: 1.12; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }

        Title {
            objectName: "day"
            x: 6
            y: 4
            width: parent.width - 12
            height: 28
            light: true
            font.pixelSize: 18
        }

        Label {
            objectName: "amount"
            anchors { bottom: parent.bottom; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.large; weight: Font.Black }
        }

        Box {
            anchors.fill: parent
            visible: cell.obscured
            radius: 12
            color: "#80120A04"
        }

        Pop {
            anchors.centerIn: parent
            width: 56
            height: 56
            shown: cell.ticked

            Picture { anchors.fill: parent; name: "icons/tick" }
        }
    }
}
