import QtQuick
import Kit

Item {
    anchors.fill: parent

    Panel {
        id: panel
        objectName: "panel"
        visible: false
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.topBarHeight + Theme.gap; leftMargin: 28 }
        dark: true

        Blocker {}

        Field {
            id: field
            objectName: "notificationId"
            visible: false
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            placeholderKey: "Debug_NotificationId"
        }

        ScrollList {
            objectName: "container"
            anchors { fill: parent; margins: Theme.margin; topMargin: field.visible ? 72 : Theme.margin }
            columns: 2
        }
    }

    Pressable {
        objectName: "toggle"
        y: 160
        width: 28
        opacity: panel.visible ? 1 : 0.45

        Box { x: -radius; width: parent.width + radius; height: parent.height; radius: 10; color: Theme.walnutEdge }
        Icon { anchors.centerIn: parent; size: 20; name: panel.visible ? "close" : "build"; color: Theme.gold }
    }
}
