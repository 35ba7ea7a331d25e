import QtQuick
import Kit

// A progress bar with its figures written on it.
ProgressBar {
    property alias captionName: label.objectName
    property alias caption: label.plain

    implicitHeight: 24

    Label {
        id: label
        anchors.centerIn: parent
        color: "white"
        style: Text.Outline
        styleColor: Theme.walnutEdge
        font { pixelSize: 15; weight: Font.Black }
    }
}
