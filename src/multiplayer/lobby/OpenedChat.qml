import QtQuick
import Kit

// The lobby chat, over the whole screen but for the advert's strip.
Item {
    Panel {
        anchors { fill: parent; topMargin: 40; bottomMargin: Theme.bannerHeight + 12 }

        ScrollList {
            objectName: "chatRows"
            anchors { fill: parent; margins: 14; topMargin: 46; bottomMargin: 76 }
            emptyKey: "Lobby_ChatEmpty"
            emptyIcon: "forum"
        }
        Field {
            objectName: "chatInput"
            anchors { left: parent.left; right: send.left; bottom: parent.bottom; margins: Theme.margin; rightMargin: Theme.gap }
            placeholderKey: "PLACEHOLDER_CHAT"
        }
        Button {
            id: send
            objectName: "sendChat"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 64
            height: 48
            tone: Button.Gold
            icon: "send"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "Lobby_ChatTitle"
            maximumWidth: parent.width - 80
        }
        IconButton {
            objectName: "closeChat"
            anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -18 }
            icon: "close"
        }
    }
}
