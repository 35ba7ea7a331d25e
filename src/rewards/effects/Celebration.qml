import QtQuick
import Kit

// A view that presents one prize: a ribbon, the prize before turning rays, a caption, and the actions at the foot.
View {
    id: view

    property alias titleKey: ribbon.key
    /// The prize is out: the rays open and the confetti falls.
    property bool celebrating: false
    property alias caption: captionColumn.data
    property alias actions: actionColumn.data
    /// Laid out on a square of 300.
    default property alias prize: stage.data

    backdrop: "backdrops/osteria"

    Box {
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.8
    }

    Confetti { falling: view.celebrating }

    Item {
        id: middle
        anchors { top: ribbon.bottom; bottom: actionColumn.top; left: parent.left; right: parent.right }

        Item {
            id: stage
            anchors { centerIn: parent; verticalCenterOffset: -56 }
            width: 300
            height: 300
            scale: Math.min(1.2, (middle.height - 150) / 300)

            Pop {
                anchors.fill: parent
                shown: view.celebrating

                Rays {}
            }
        }

        Column {
            id: captionColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height * (1 + stage.scale) / 2 + Theme.gap
            width: view.columnWidth
            spacing: Theme.gap
        }
    }

    Ribbon {
        id: ribbon
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.contentTop + (view.height - 800) * 0.15
        scale: 1.15 * view.eased
        maximumWidth: 370
    }

    Column {
        id: actionColumn
        anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
        width: 340
        spacing: Theme.margin
    }
}
