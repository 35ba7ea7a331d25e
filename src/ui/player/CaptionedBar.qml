import QtQuick
import Kit

// A progress bar with its figures written on it.
ProgressBar {
    property alias captionName: label.objectName
    property alias caption: label.plain

    implicitHeight: 24

    Box {
        visible: label.text !== ""
        anchors.centerIn: parent
        width: label.implicitWidth + 16
        height: 18
        radius: 9
        color: Qt.alpha(Theme.walnutEdge, 0.85)

        Label {
            id: label
            anchors.centerIn: parent
            color: Theme.parchmentLight
            font { pixelSize: Theme.small; weight: Font.Black }
        }
    }
}
