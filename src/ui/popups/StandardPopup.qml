import QtQuick
import Kit

// A title, an emblem, a message, further paragraphs, a countdown, and up to two buttons that take the last texts.
PopupFrame {
    id: popup

    property int buttonCount: 1
    /// The confirming button does what cannot be undone.
    property bool destructive: false
    property alias emblem: emblemRoom.data
    /// What goes below the paragraphs.
    property alias extra: extraRoom.data
    /// How many texts before the buttons' are left for `extra` to show.
    property int extraCount: 0
    readonly property int firstButton: Math.max(2, texts.length - buttonCount)

    cancelIndex: buttonCount > 0 && confirm.interactable ? 0 : -1

    Column {
        id: emblemRoom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Paragraph {
        objectName: "message"
        markup: popup.textAt(1)
    }

    Repeater {
        model: Math.max(0, popup.firstButton - 2 - popup.extraCount)

        Paragraph {
            objectName: "paragraph" + index
            markup: popup.textAt(index + 2)
        }
    }

    Column {
        id: extraRoom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Countdown {
        objectName: "timer"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Row {
        visible: popup.buttonCount > 0
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: Theme.gap
        spacing: Theme.gap

        Button {
            objectName: "cancel"
            visible: popup.buttonCount > 1
            width: confirm.width
            fontSize: confirm.fontSize
            markup: popup.textAt(popup.firstButton)
            onClicked: popup.chosen(0)
        }

        Button {
            id: confirm
            objectName: "confirm"
            width: popup.buttonCount > 1 ? (popup.innerWidth - Theme.gap) / 2 : 240
            tone: popup.destructive ? Button.Danger : Button.Gold
            fontSize: popup.buttonCount > 1 ? 18 : Theme.large
            markup: popup.textAt(popup.firstButton + popup.buttonCount - 1)
            onClicked: popup.chosen(popup.buttonCount - 1)
        }
    }
}
