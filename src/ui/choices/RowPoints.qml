import QtQuick
import Kit

// Two scores with the row's name between them, for parchment.
Item {
    id: row

    property alias key: name.key

    component Score: Item {
        id: score

        property string side

        width: 72
        height: parent.height

        Box {
            objectName: score.side + "Ribbon"
            visible: false
            anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
            radius: height / 2
            border { width: 1; color: Theme.goldLip }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.gold }
            }
        }

        Label {
            objectName: score.side + "Label"
            anchors.centerIn: parent
            font { pixelSize: Theme.large; weight: Font.Black }
        }
    }

    width: parent.width
    height: 44

    Score { side: "left" }

    Label {
        id: name
        anchors { fill: parent; leftMargin: 80; rightMargin: 80 }
        font { pixelSize: 18; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }

    Score {
        anchors.right: parent.right
        side: "right"
    }

    Box {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.parchmentDark
    }
}
