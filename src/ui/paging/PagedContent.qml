import QtQuick
import Kit

// Its children are the pages, which fill their parent. Below them are the arrows and a dot for each page.
Item {
    id: pager

    default property alias pages: area.data

    signal swiped(real distance)

    MouseArea {
        property real startX

        anchors.fill: area
        onPressed: mouse => startX = mouse.x
        onReleased: mouse => pager.swiped(mouse.x - startX)
    }

    Item {
        id: area
        objectName: "pages"
        anchors { fill: parent; bottomMargin: previous.height + Theme.gap }
    }

    IconButton {
        id: previous
        objectName: "previousPage"
        anchors { left: parent.left; bottom: parent.bottom }
        icon: "chevron_left"
    }

    Row {
        objectName: "dots"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: previous.verticalCenter }
        spacing: Theme.gap
    }

    IconButton {
        objectName: "nextPage"
        anchors { right: parent.right; bottom: parent.bottom }
        icon: "chevron_right"
    }
}
