import QtQuick
import Kit

// The in-game chat: a sheet over the upper part of the table, which leaves the player's hand in view.
Item {
    id: menu

    property int longestLine

    anchors.fill: parent
    onVisibleChanged: if (visible) arrival.restart()

    NumberAnimation { id: arrival; target: menu; property: "opacity"; from: 0; to: 1; duration: Theme.arrive }

    Box {
        anchors.fill: parent
        color: "#70120A04"

        Blocker {}
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + Theme.gap
        width: Math.min(menu.width - 2 * Theme.margin, Theme.column)
        height: Math.round(menu.height * 0.62)

        Box {
            id: portrait
            x: 20
            y: 18
            width: 52
            height: width
            radius: width / 2
            color: Theme.walnut

            Picture {
                objectName: "chatFoePicture"
                anchors { fill: parent; margins: 3 }
                fill: Picture.Crop
                radius: width / 2
            }
        }

        Title {
            objectName: "chatFoeName"
            anchors { left: portrait.right; right: close.left; margins: 12; verticalCenter: portrait.verticalCenter }
            height: portrait.height
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
        }

        IconButton {
            id: close
            objectName: "chatClose"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: portrait.verticalCenter }
            icon: "close"
        }

        Box {
            id: rule
            anchors { left: parent.left; right: parent.right; margins: 20; top: portrait.bottom; topMargin: 10 }
            height: 1
            color: Theme.parchmentEdge
        }

        ScrollList {
            objectName: "chatLines"
            anchors { left: rule.left; right: rule.right; top: rule.bottom; bottom: send.top }
            anchors { topMargin: Theme.gap; bottomMargin: Theme.gap }
            emptyKey: "MATCH_CHAT_EMPTY"
            emptyIcon: "chat"
        }

        Field {
            objectName: "chatInput"
            anchors { left: rule.left; right: send.left; rightMargin: Theme.gap; top: send.top }
            placeholderKey: "PLACEHOLDER_CHAT"
            maximumLength: menu.longestLine
        }

        Button {
            id: send
            objectName: "chatSend"
            anchors { right: rule.right; bottom: parent.bottom; bottomMargin: 20 }
            width: 96
            height: 50
            tone: Button.Gold
            fontSize: Theme.body
            key: "SEND"
        }
    }
}
