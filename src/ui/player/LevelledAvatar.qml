import QtQuick
import Kit

// A framed avatar with its level on a shield. Give it a width.
Item {
    id: portrait

    property alias avatar: framed.avatar
    property alias frame: framed.frame
    property alias level: number.plain

    width: 96
    height: width

    FramedAvatar {
        id: framed
        objectName: "avatarFrame"
        width: portrait.width
    }

    Picture {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -8; bottomMargin: -3 }
        width: Math.max(30, portrait.width * 0.42)
        height: width
        name: "icons/level_badge"

        Label {
            id: number
            objectName: "userLevel"
            anchors { centerIn: parent; verticalCenterOffset: -1 }
            color: "white"
            style: Text.Outline
            styleColor: "#16486B"
            font { pixelSize: Math.max(Theme.small, parent.width * 0.42); weight: Font.Black }
        }
    }
}
