import QtQuick
import Kit

// One balance in a dark slot, behind its icon.
Pressable {
    id: counter

    /// "coins" or "gems", which also names its parts.
    property string currency
    property alias art: icon.name
    property bool opensShop: false

    objectName: currency + "Shop"
    interactable: opensShop
    scale: pressed && interactable ? 0.96 : 1

    Box {
        anchors { fill: parent; leftMargin: 14; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        color: "#E61A0E06"
        border { width: 1; color: "#8A5E33" }

        Label {
            objectName: counter.currency
            anchors { fill: parent; leftMargin: 24; rightMargin: plus.visible ? 31 : 12 }
            color: Theme.parchmentLight
            font { pixelSize: 18; weight: Font.Black }
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Box {
            id: plus
            visible: counter.opensShop
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            width: 24
            height: width
            radius: width / 2
            color: "#22865A"
            border { width: 1; color: "#6FCB9A" }

            Icon {
                anchors.centerIn: parent
                name: "add"
                size: 18
                color: "white"
            }
        }
    }

    Picture {
        id: icon
        objectName: counter.currency + "Icon"
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: width
    }

    Motion {
        objectName: counter.currency + "Motion"
        animations: SequentialAnimation {
            objectName: "bounce"

            // The first of a burst is about to arrive.
            PauseAnimation { duration: 850 }
            SequentialAnimation {
                loops: 3

                NumberAnimation { target: icon; property: "scale"; to: 1.25; duration: 90; easing.type: Easing.OutQuad }
                NumberAnimation { target: icon; property: "scale"; to: 1; duration: 130; easing.type: Easing.InQuad }
            }
        }
    }
}
