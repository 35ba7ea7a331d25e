import QtQuick
import Kit

// Rank, level, name, points, and which way the rank has moved. The first three wear medals.
Box {
    id: row

    property string position
    property string name
    property string points
    property int level: 0
    property int trend: 0
    property bool odd: false
    property bool mine: false
    readonly property string medal: ({ 1: "gold", 2: "silver", 3: "bronze" })[position] ?? ""

    width: parent.cellWidth ?? parent.width
    height: mine ? 64 : 54
    radius: 12
    color: mine ? "#FFE9AE" : odd ? "#F0E2C2" : Theme.parchmentLight
    border { width: mine ? 3 : 1; color: mine ? Theme.goldLip : Theme.parchmentEdge }

    Picture {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: width
        name: row.medal ? "icons/medal_" + row.medal : ""
    }
    Label {
        objectName: row.mine ? "myPosition" : "position"
        visible: !row.medal
        x: 6
        width: 50
        height: parent.height
        plain: row.position
        color: Theme.inkSoft
        font { pixelSize: Theme.large; weight: Font.Black }
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        x: 58
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: width
        name: "icons/level_badge"

        Label {
            anchors { centerIn: parent; verticalCenterOffset: -1 }
            plain: row.level
            color: "white"
            font { pixelSize: Theme.small; weight: Font.Black }
        }
    }
    Label {
        objectName: row.mine ? "myName" : "playerName"
        anchors { left: parent.left; leftMargin: 102; right: score.left; rightMargin: Theme.gap }
        height: parent.height
        plain: row.name
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Label {
        id: score
        objectName: row.mine ? "myPoints" : "playerPoints"
        anchors { right: arrow.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        plain: row.points
        font { pixelSize: 18; weight: Font.Black }
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        name: ["arrow_downward", "remove", "arrow_upward"][row.trend + 1]
        size: 20
        color: [Theme.terracotta, "#A8977A", Theme.felt][row.trend + 1]
    }
}
