import QtQuick
import Kit

Row {
    spacing: Theme.gap

    IconButton { objectName: "toggleDebug"; icon: "info"; opacity: 0.7 }

    Panel {
        objectName: "panelContainer"
        visible: false
        width: lines.width
        height: lines.height

        Column {
            id: lines
            padding: Theme.margin

            Label { objectName: "origin" }
            Label { objectName: "gamePlayed" }
            Label { objectName: "roundPlayed" }
            Label { objectName: "consecutiveGame" }
        }
    }
}
