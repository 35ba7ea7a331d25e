import QtQuick
import Kit
import "../../ui/player"
import "../../ui/popups"

// Covers the lobby while a random search runs: faces pass through an empty seat.
Item {
    id: search

    property int face: 0

    anchors.fill: parent

    NumberAnimation on face {
        running: search.visible
        from: 0
        to: 12
        duration: 4800
        loops: Animation.Infinite
    }
    Box {
        anchors.fill: parent
        color: Theme.shade

        Blocker {}
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 3 * Theme.margin, 420)
        height: content.height + 80

        Column {
            id: content
            x: 24
            y: 56
            width: parent.width - 48
            spacing: Theme.margin

            Emblem {
                anchors.horizontalCenter: parent.horizontalCenter
                art: "fx/glow"
                radiant: true

                FramedAvatar {
                    anchors.centerIn: parent
                    width: 120
                    avatar: "avatars/newAvatar_" + String(search.face % 12 + 1).padStart(2, "0")
                }
            }
            Paragraph {
                objectName: "searching"
                key: "Lobby_Searching"
            }
            Countdown {
                objectName: "searchTimer"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Button {
                objectName: "cancelSearch"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                key: "CANCEL"
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "Lobby_Title"
        }
    }
}
