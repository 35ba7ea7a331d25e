import QtQuick
import Kit

// One line of the lobby chat. Another player's picture opens the menu about them.
Item {
    id: row

    property alias mine: bubble.mine
    property alias name: bubble.name
    property alias message: bubble.message
    property alias nameColor: bubble.nameColor
    /// 0 for a stranger, 1 for a friend, 2 for a blocked player.
    property int status: 0

    width: parent.cellWidth
    height: Math.max(bubble.height, avatar.height)

    Pressable {
        id: avatar
        objectName: "chatAvatar"
        x: row.mine ? row.width - width - 6 : 0
        width: 52
        height: width
        enabled: !row.mine

        Picture {
            objectName: "avatarImage"
            anchors { fill: parent; margins: 6 }
            fill: Picture.Crop
            radius: width / 2
        }

        Picture {
            objectName: "frameImage"
            anchors.fill: parent
        }

        Box {
            visible: row.status !== 0
            anchors { right: parent.right; bottom: parent.bottom }
            width: 22
            height: width
            radius: width / 2
            color: row.status === 1 ? Theme.felt : Theme.terracotta
            border { width: 1; color: Theme.parchmentLight }

            Icon {
                anchors.centerIn: parent
                name: row.status === 1 ? "star" : "block"
                size: 15
                color: "white"
            }
        }
    }

    ChatBubble {
        id: bubble
        x: mine ? avatar.x - width - 6 : avatar.width + 6
        maximumWidth: row.width - avatar.width - 40
    }
}
