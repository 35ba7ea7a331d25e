import QtQuick
import Kit
import "../effects"

Celebration {
    id: view

    titleKey: "NewLevel_Title"
    caption: Title {
        objectName: "message"
        width: parent.width
        light: true
        key: "New_level"
    }
    actions: [
        Button { objectName: "share"; x: 60; width: 220; icon: "share"; key: "Reward_Share" },
        Button { objectName: "continue"; x: 30; width: 280; tone: Button.Gold; key: "Reward_Continue" }
    ]

    Pop {
        anchors.fill: parent
        shown: view.celebrating

        Picture { anchors.fill: parent; name: "result/level_up" }

        Pop {
            x: 90
            y: 104
            width: 120
            height: 100
            shown: view.celebrating
            delay: 350

            Title {
                objectName: "newLevel"
                anchors.fill: parent
                light: true
                font { family: Theme.textFont; pixelSize: 80; weight: Font.Black }
            }
        }
    }
}
