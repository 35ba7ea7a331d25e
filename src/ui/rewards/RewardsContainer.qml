import QtQuick
import Kit
import "../player"

Panel {
    dark: true
    anchors.horizontalCenter: parent.horizontalCenter
    implicitWidth: Math.min(parent.width, 400)
    implicitHeight: rewards.y + rewards.height + 20

    AvatarDisplay {
        objectName: "avatarDisplay"
        x: 20
        y: Theme.margin
        width: parent.width - 44
        height: 72
        light: true
    }

    // Two rewards to a line.
    Grid {
        id: rewards
        objectName: "container"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: 4

        RewardItem {
            objectName: "experience"
            art: "icons/star"
        }
    }
}
