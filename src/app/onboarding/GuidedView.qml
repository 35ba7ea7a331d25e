import QtQuick
import Kit

// The guide behind a table in the osteria, with what he says on a sheet at its edge. What you put in lies on the felt,
// on a stage of 450 x 400 that is scaled to the room above the `footer`.
View {
    id: view

    property alias talking: guide.talking
    property alias celebrating: guide.celebrating
    property alias waving: guide.waving
    property alias showsGuide: guide.visible
    property alias tint: wash.color
    /// The whole message, which sizes the sheet while the label "message" is being typed.
    property string fullMessage
    property alias footer: foot.data
    default property alias content: stage.data

    readonly property real tableEdge: Math.round(Math.min(300, 200 + (height - 800) * 0.5))

    Item {
        width: parent.width
        height: view.tableEdge
        clip: true

        Picture {
            width: parent.width
            height: width * 1.5
            y: -0.12 * height
            name: "backdrops/osteria"
            fill: Picture.Crop
        }
        Box { id: wash; anchors.fill: parent; color: "#26000000" }
    }

    Guide {
        id: guide
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.tableEdge - height
        width: height
        height: view.tableEdge
    }

    Box {
        y: view.tableEdge - 4
        width: parent.width
        height: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.walnutLight }
            GradientStop { position: 1; color: Theme.walnutEdge }
        }
    }

    Motion { id: entry; objectName: "messageEntry"; progress: 1 }

    Panel {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.tableEdge - 2
        width: view.columnWidth
        height: 112
        scale: 0.92 + 0.08 * entry.progress

        Label {
            id: measure
            visible: false
            width: message.width
            markup: view.fullMessage
            font: message.font
            lineHeight: message.lineHeight
        }
        Label {
            id: message
            objectName: "message"
            x: 22
            y: Math.round((parent.height - measure.height) / 2)
            width: parent.width - 44
            font.pixelSize: 18
            lineHeight: 1.05
        }
    }

    // Clear of the cap that shows the key of the footer's main button.
    Item {
        anchors {
            top: sheet.bottom
            bottom: foot.top
            left: parent.left
            right: parent.right
            margins: 12
            bottomMargin: Theme.keyCapRoom
        }

        Item {
            id: stage
            anchors.centerIn: parent
            width: 450
            height: 400
            scale: Math.min(1, parent.height / height)
        }
    }

    Item {
        id: foot
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: view.columnWidth
        height: 56
    }
}
