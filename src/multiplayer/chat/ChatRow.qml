import QtQuick

// One line of the in-game chat.
Item {
    id: row

    property alias mine: bubble.mine
    property alias name: bubble.name
    property alias message: bubble.message

    width: parent.cellWidth
    height: bubble.height

    ChatBubble {
        id: bubble
        x: mine ? row.width - width - 8 : 0
        maximumWidth: row.width * 0.82
    }
}
