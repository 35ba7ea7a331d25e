import QtQuick
import Kit
import "../currency"
import "../player"

Item {
    id: bar

    width: parent.width
    height: Theme.topBarHeight

    BarBackground {
        objectName: "background"
        anchors.fill: parent
    }

    Row {
        id: leading
        x: Theme.gap
        y: 6
        height: 52
        spacing: 4

        IconButton {
            objectName: "back"
            y: 2
            icon: "arrow_back"
        }

        Pressable {
            objectName: "avatar"
            width: 58
            height: 52
            route: "UI/Profile"
            scale: pressed ? 0.94 : 1

            LevelledAvatar {
                objectName: "avatarDisplay"
                width: 52
            }
        }
    }

    CurrencyPair {
        objectName: "counters"

        readonly property real start: leading.x + leading.width + Theme.gap
        readonly property real end: trailing.x - Theme.gap

        // In the middle of the bar, unless the buttons leave no room for that.
        x: Math.max(start, Math.min((bar.width - width) / 2, end - width))
        y: 9
        width: Math.min(implicitWidth, end - start)
        opensShop: true
    }

    Row {
        id: trailing
        x: bar.width - width - Theme.gap
        y: 8
        spacing: Theme.gap

        IconButton {
            objectName: "chat"
            visible: false
            icon: "chat_bubble"

            Badge {
                objectName: "chatAlert"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: -6 }
            }
        }

        IconButton { objectName: "menu"; icon: "menu" }
        IconButton { objectName: "settings"; icon: "settings"; route: "UI/Settings" }
        IconButton { objectName: "close"; icon: "close"; route: "Navigation/Back" }
    }
}
