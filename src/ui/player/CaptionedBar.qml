import QtQuick
import Kit

// A progress bar with its figures written on it: light on the track, dark on the gold.
ProgressBar {
    id: bar

    property alias captionName: label.objectName
    property alias caption: label.plain

    implicitHeight: 24

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.parchmentLight
        font { pixelSize: 15; weight: Font.Black }
    }

    Item {
        x: label.x
        y: 3
        width: Math.max(0, Math.min(label.width, 3 + (bar.width - 6) * Math.min(bar.value, 1) - x))
        height: bar.height - 6
        clip: true

        Box {
            width: label.width
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.gold }
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            textFormat: Text.PlainText
            color: Theme.ink
            font: label.font
        }
    }
}
