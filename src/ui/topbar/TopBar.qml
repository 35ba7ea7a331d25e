import QtQuick
import Kit
import "../currency"
import "../player"

Item {
    id: bar

    width: parent.width
    height: Theme.topBarHeight

    /// How far the cap of a button's key may stand out below a button that ends at `bottom`: it stays clear of the
    /// brass edge at the bar's foot, below which the view begins.
    function capReach(bottom) { return Math.max(0, height - 4 - bottom) }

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
            shortcut: Words.text("Key_Escape")
            shortcutReach: bar.capReach(leading.y + y + height)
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

        // A row that was emptied while the bar was hidden keeps its old width.
        readonly property real start: leading.x + (leading.visibleChildren.length > 0 ? leading.width : 0) + Theme.gap
        readonly property real end: (trailing.visibleChildren.length > 0 ? trailing.x : bar.width) - Theme.gap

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
        IconButton {
            objectName: "close"
            icon: "close"
            route: "Navigation/Back"
            // A view whose Escape leads elsewhere than its close button says so.
            property bool escapeCloses: true
            shortcut: escapeCloses ? Words.text("Key_Escape") : ""
            shortcutReach: bar.capReach(trailing.y + y + height)
        }
    }
}
