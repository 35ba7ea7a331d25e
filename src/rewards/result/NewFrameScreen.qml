import QtQuick
import Kit
import "../../ui/player"
import "../effects"

Celebration {
    id: view

    titleKey: "NewFrame_Title"
    caption: Title {
        objectName: "frameName"
        width: parent.width
        light: true
        font.pixelSize: 34
    }
    actions: [
        Row {
            spacing: Theme.gap

            Button { objectName: "use"; width: 268; tone: Button.Green; icon: "check"; key: "NewFrame_Use" }
            Button { objectName: "share"; width: 64; icon: "share" }
        },
        Button { objectName: "continue"; width: parent.width; tone: Button.Gold; key: "Reward_Continue" }
    ]

    Pop {
        anchors.fill: parent
        shown: view.celebrating
        delay: 200

        FramedAvatar {
            objectName: "avatarFrame"
            anchors.centerIn: parent
            width: 200
        }
    }
}
