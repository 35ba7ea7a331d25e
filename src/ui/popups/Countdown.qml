import QtQuick
import Kit

// Minutes and seconds in a slot, after a stopwatch.
Label {
    width: 132
    height: 40
    leftPadding: 30
    font { pixelSize: 22; weight: Font.Black }
    horizontalAlignment: Text.AlignHCenter

    Box {
        z: -1
        anchors.fill: parent
        radius: height / 2
        color: Theme.parchmentDark
        border { width: 1; color: Theme.parchmentEdge }
    }

    Picture {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: width
        name: "icons/timer"
    }
}
