import QtQuick
import Kit

// One figure of the player's career over what it counts.
Box {
    property alias figureName: figure.objectName
    property alias key: label.key
    property alias art: picture.name

    width: parent.cellWidth
    height: parent.cellHeight
    radius: 12
    color: Theme.parchmentLight
    border { width: 1; color: Theme.parchmentEdge }

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Picture { id: picture; width: 32; height: 32 }
            Label { id: figure; height: 32; font { pixelSize: 22; weight: Font.Black } }
        }

        Label {
            id: label
            width: parent.width
            height: 22
            color: Theme.inkSoft
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
