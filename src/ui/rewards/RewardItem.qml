import QtQuick
import Kit

// An icon and an amount, for a dark ground.
Item {
    id: row

    property alias art: image.name

    implicitWidth: image.width + Theme.gap + Math.max(56, label.implicitWidth) + (mark.visible ? mark.width + 4 : 0)
    implicitHeight: 48

    Picture {
        id: image
        objectName: "image"
        width: row.height
        height: width
    }

    Label {
        id: label
        objectName: "label"
        anchors { left: image.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        color: Theme.parchmentLight
        style: Text.Outline
        styleColor: Theme.walnutEdge
        font { pixelSize: 24; weight: Font.Black }
    }

    Badge {
        id: mark
        objectName: "multiplier"
        visible: false
        anchors { left: label.right; leftMargin: 4; verticalCenter: parent.verticalCenter }

        NumberAnimation on scale { running: mark.visible; from: 2; to: 1; duration: 350; easing.type: Easing.OutBack }
    }
}
