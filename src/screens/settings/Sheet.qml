import QtQuick
import Kit

// A titled sheet in the middle of the view, as tall as the column of items that you put in.
View {
    id: view

    property alias titleKey: ribbon.key
    property alias spacing: column.spacing
    default property alias content: column.data

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: (Theme.topBarHeight - Theme.bottomInset) / 2 + (1 - view.eased) * 24 }
        width: view.columnWidth
        height: column.y + column.height + 24

        Column {
            id: column
            x: 24
            y: 52
            width: parent.width - 48
            spacing: Theme.margin
        }

        Ribbon {
            id: ribbon
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            maximumWidth: parent.width
        }
    }
}
