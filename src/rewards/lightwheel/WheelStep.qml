import QtQuick
import Kit

Picture {
    id: marker

    property int number
    property bool on: false

    width: 40
    height: 40
    name: on ? "light_wheel/step_on" : "light_wheel/step_off"

    Label {
        anchors.centerIn: parent
        plain: marker.number
        color: marker.on ? Theme.ink : Theme.parchment
        font.weight: Font.Black
    }
}
