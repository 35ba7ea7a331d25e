import QtQuick
import Kit

// The newest open tables, with the player's own button and the friends' filter.
Panel {
    id: panel

    property bool hasTable: false
    property bool favouritesOnly: false

    Title {
        anchors { left: parent.left; leftMargin: 18; right: filter.left; rightMargin: 4; verticalCenter: create.verticalCenter }
        height: 40
        key: "Tables_Title"
        font.pixelSize: Theme.large
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignLeft
    }
    IconButton {
        id: filter
        objectName: "favouriteFilter"
        anchors { right: create.left; rightMargin: Theme.gap; top: create.top }
        tone: panel.favouritesOnly ? Button.Green : Button.Paper
        icon: panel.favouritesOnly ? "star" : "star_border"
    }
    Button {
        id: create
        objectName: "createTable"
        anchors { right: parent.right; top: parent.top; margins: 14 }
        width: 168
        height: 48
        tone: panel.hasTable ? Button.Danger : Button.Green
        icon: panel.hasTable ? "close" : "add"
        key: panel.hasTable ? "REMOVE_TABLE" : "CREATE_TABLE"
        fontSize: 16
    }
    ScrollList {
        objectName: "tables"
        anchors { fill: parent; margins: 14; topMargin: 70 }
        spacing: 6
        emptyKey: panel.favouritesOnly ? "Tables_EmptyFriends" : "Tables_Empty"
        emptyIcon: "event_seat"
    }
}
