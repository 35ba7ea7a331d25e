import QtQuick
import Kit
import "../../ui/player"

// A large preview of the player's portrait over a grid to choose from.
ConfirmPage {
    property alias columns: grid.columns
    property bool captioned: false

    FeltInset {
        id: stage
        width: parent.width
        height: Math.max(150, parent.height - gridHeight - Theme.margin)

        readonly property real gridHeight: captioned ? 3 * 140 + 2 * Theme.gap : width

        Column {
            anchors.centerIn: parent

            FramedAvatar {
                objectName: "preview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(200, stage.height - (captioned ? 48 : 24))
            }

            Title {
                objectName: "previewName"
                visible: captioned
                anchors.horizontalCenter: parent.horizontalCenter
                light: true
                font.pixelSize: 22
            }
        }
    }

    ScrollList {
        id: grid
        objectName: "grid"
        anchors { top: stage.bottom; topMargin: Theme.margin; bottom: parent.bottom }
        width: parent.width
    }
}
