import QtQuick
import Kit
import "../effects"

Celebration {
    id: view

    /// "base", "gift" or "free".
    property string kind: "base"

    titleKey: "Chest_Title"
    caption: Pop {
        width: parent.width
        height: board.height
        shown: view.celebrating
        delay: 200

        Panel {
            id: board
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(240, rows.width + 64)
            height: rows.height + 32
            dark: true

            Column {
                id: rows
                objectName: "rewardsContainer"
                anchors.centerIn: parent
                spacing: 4
            }
        }
    }
    actions: Button { objectName: "close"; x: 30; width: 280; tone: Button.Gold; key: "Reward_Continue" }

    Picture {
        id: chest
        objectName: "chest"
        anchors.fill: parent
        name: "chests/" + view.kind + (view.celebrating ? "_open" : "_closed")
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            running: chest.visible && !view.celebrating
            loops: Animation.Infinite
            alwaysRunToEnd: true

            PauseAnimation { duration: 160 }
            NumberAnimation { to: -4; duration: 60 }
            NumberAnimation { to: 4; duration: 110 }
            NumberAnimation { to: 0; duration: 60 }
        }

        NumberAnimation on scale { running: view.celebrating; from: 0.8; to: 1; duration: 600; easing.type: Easing.OutElastic }
    }
}
