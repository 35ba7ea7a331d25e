import QtQuick
import Kit
import "../players"
import "../../services/ads"

View {
    id: lobby

    property int prize: 0
    property bool hasServer: true
    property bool searching: false
    property bool chatEnabled: false
    property bool chatOpen: false
    property alias hasTable: tables.hasTable
    property alias favouritesOnly: tables.favouritesOnly
    property alias lastMessages: preview.lines

    component Shortcut: Pressable {
        id: shortcut

        property alias art: picture.name

        width: (parent.width - 3 * parent.spacing) / 4
        height: 84
        scale: pressed ? 0.95 : 1

        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.feltDark, 0.7)
            border { width: 1; color: "#40FFD873" }
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 52
            height: width
        }
        Label {
            anchors { fill: parent; margins: 3; topMargin: 58 }
            key: shortcut.key
            color: Theme.parchmentLight
            font { pixelSize: 15; bold: true }
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item {
        visible: !lobby.chatOpen
        anchors.horizontalCenter: parent.horizontalCenter
        y: lobby.contentTop + (1 - lobby.eased) * 24
        width: lobby.columnWidth
        height: lobby.height - lobby.contentTop - Theme.margin

        UserStatusDisplay {
            id: status
            objectName: "userStatus"
            width: parent.width - chatToggle.width - Theme.gap
        }
        Button {
            id: chatToggle
            objectName: "toggleChat"
            anchors.right: parent.right
            width: 152
            height: status.height
            tone: lobby.chatEnabled ? Button.Green : Button.Wood
            icon: lobby.chatEnabled ? "chat" : "speaker_notes_off"
            key: lobby.chatEnabled ? "ENABLE_CHAT" : "DISABLE_CHAT"
            fontSize: 15
        }
        Panel {
            id: invitation
            anchors { top: status.bottom; topMargin: Theme.gap }
            width: parent.width
            height: 180

            Picture {
                x: 18
                y: 14
                width: 88
                height: width
                name: "icons/online"
            }
            Column {
                x: 118
                y: 58 - height / 2
                width: parent.width - x - Theme.margin

                Title {
                    width: parent.width
                    height: 36
                    key: "Lobby_Title"
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "prize"
                    width: parent.width
                    markup: Words.text(lobby.hasServer ? "Lobby_Prize" : "Lobby_NoServer").replace("[%win]", Words.number(lobby.prize))
                }
                Label {
                    objectName: "rules"
                    width: parent.width
                    key: "Lobby_Rules"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.small
                }
            }
            VideoButton {
                objectName: "search"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                key: "Lobby_FindOpponent"
            }
        }
        Row {
            id: shortcuts
            anchors { top: invitation.bottom; topMargin: 12 }
            width: parent.width
            spacing: Theme.gap

            Shortcut { objectName: "friends"; art: "icons/friends"; key: "Social_Friends"; route: "UI/Friends" }
            Shortcut { objectName: "opponents"; art: "icons/timer"; key: "Social_Recent"; route: "UI/Opponent" }
            Shortcut { objectName: "allTables"; art: "icons/cards"; key: "Lobby_Tables"; route: "UI/Tables" }
            Shortcut { objectName: "charts"; art: "icons/leaderboard"; key: "Lobby_Ranking"; route: "UI/Charts" }
        }
        OpenTables {
            id: tables
            anchors { top: shortcuts.bottom; topMargin: Theme.gap; bottom: preview.top; bottomMargin: 12 }
            width: parent.width
        }
        ClosedChat {
            id: preview
            objectName: "openChat"
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
    OpenedChat {
        visible: lobby.chatOpen
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
        width: lobby.columnWidth
    }
    PlayerMenu {
        objectName: "toolMenu"
        menuX: (lobby.width - lobby.columnWidth) / 2 + 72

        ListRow { objectName: "challengeUser"; height: 48; icon: "style"; key: "Lobby_Challenge" }
        ListRow { objectName: "addUser"; height: 48; icon: "star" }
        ListRow { objectName: "blockUser"; height: 48; icon: "block" }
        ListRow { objectName: "reportUser"; height: 48; icon: "flag"; key: "Lobby_Report" }
    }
    SearchIndicator {
        visible: lobby.searching
    }
}
