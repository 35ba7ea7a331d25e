import QtQuick
import Kit
import "../../ui/player"

// An open table and the player who waits at it.
Pressable {
    id: row

    property string name
    property bool chat: false
    property bool odd: false
    property bool mine: false

    objectName: "table"
    // Nobody sits down at their own table.
    interactable: !mine
    width: parent.cellWidth
    height: 64

    Box {
        anchors.fill: parent
        radius: 12
        color: row.mine ? "#FFE9AE" : row.pressed ? Theme.parchmentDark : row.odd ? Theme.parchmentLight : "#F0E2C2"
        border { width: row.mine ? 2 : 1; color: row.mine ? Theme.goldLip : Theme.parchmentEdge }
    }
    LevelledAvatar {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 54
    }
    Label {
        objectName: "tableName"
        anchors { fill: parent; leftMargin: 80; rightMargin: 76 }
        plain: row.name
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Row {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Icon {
            name: row.chat ? "chat" : "speaker_notes_off"
            color: row.chat ? Theme.felt : "#A8977A"
        }
        Icon {
            name: row.mine ? "hourglass_empty" : "chevron_right"
            color: Theme.inkSoft
        }
    }
}
