import QtQuick
import Kit

// The last lines of the lobby chat; a tap opens it.
Pressable {
    id: preview

    /// Markup, oldest first.
    property var lines: []

    height: 88

    Panel {
        anchors.fill: parent
        dark: true
    }
    Picture {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: width
        name: "icons/chat"
    }
    Column {
        anchors { left: parent.left; leftMargin: 76; right: arrow.left; verticalCenter: parent.verticalCenter }

        Label {
            visible: preview.lines.length === 0
            width: parent.width
            key: "Lobby_ChatEmpty"
            color: Theme.parchment
            font.pixelSize: 15
        }
        Repeater {
            model: preview.lines

            Label {
                objectName: "chatLastMessage"
                width: parent.width
                height: 21
                markup: modelData
                color: Theme.parchmentLight
                font.pixelSize: 15
                fontSizeMode: Text.FixedSize
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        name: "expand_less"
        size: 28
        color: Theme.goldLight
    }
}
