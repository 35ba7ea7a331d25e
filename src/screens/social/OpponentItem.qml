import QtQuick
import Kit
import "../../ui/player"

// One player of a list. Two buttons stand below the name, a single one beside it.
Box {
    id: row

    property string name
    property bool showsStatus: false
    property bool online: false
    property bool hasOptions: false
    readonly property bool stacked: favourite.key !== "" && blocked.key !== ""

    component RowButton: Button {
        visible: key !== ""
        width: row.stacked ? (row.width - nameLabel.x - 16) / 2 : 104
        height: 46
        icon: row.stacked && interactable && !enabled ? "check" : ""
        fontSize: 16
    }

    width: parent.cellWidth ?? parent.width
    height: stacked ? 92 : 76
    radius: 12
    color: Theme.parchmentLight
    border { width: 1; color: Theme.parchmentEdge }

    LevelledAvatar {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 62

        Box {
            visible: row.showsStatus
            x: 1
            y: 1
            width: 18
            height: width
            radius: 9
            color: row.online ? "#35C46A" : "#A8977A"
            border { width: 2; color: Theme.parchmentLight }
        }
    }
    Label {
        id: nameLabel
        objectName: "username"
        x: 84
        y: 4
        width: (row.stacked ? row.width : buttons.x) - x - 6
        height: row.stacked ? 32 : row.height - 8
        plain: row.name
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: row.hasOptions ? 0 : Theme.gap }
        y: row.stacked ? 38 : (row.height - height) / 2
        spacing: row.stacked ? Theme.gap : 0

        RowButton { id: favourite; objectName: "favourite"; tone: Button.Green }
        RowButton { id: blocked; objectName: "blocked"; tone: Button.Danger }
        Pressable {
            objectName: "options"
            visible: row.hasOptions

            Icon {
                anchors.centerIn: parent
                name: "more_vert"
                size: 28
                color: Theme.inkSoft
            }
        }
    }
}
