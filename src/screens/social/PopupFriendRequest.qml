import QtQuick
import Kit
import "../../ui/popups"

// Another player asks to be friends. The answers, in order: block, not now, accept.
PopupFrame {
    id: popup

    cancelIndex: 1

    OpponentItem {
        objectName: "requester"
    }
    Paragraph {
        objectName: "message"
        markup: popup.textAt(1)
    }
    Row {
        spacing: Theme.gap

        Button {
            objectName: "cancel"
            width: (popup.innerWidth - Theme.gap) / 2
            key: "Friendship_NotNow"
            fontSize: 18
            onClicked: popup.chosen(1)
        }
        Button {
            objectName: "confirm"
            width: (popup.innerWidth - Theme.gap) / 2
            tone: Button.Gold
            key: "Friendship_Accept"
            fontSize: 18
            onClicked: popup.chosen(2)
        }
    }
    Link {
        objectName: "block"
        anchors.horizontalCenter: parent.horizontalCenter
        key: "Friendship_Block"
        onClicked: popup.chosen(0)
    }
}
