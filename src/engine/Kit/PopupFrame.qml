import QtQuick

// The root of every popup: a sheet over a dimmed screen, as tall as the column of items that you put in.
// A button ends the popup with chosen(index).
Item {
    id: popup

    property real reveal: 0
    /// Markup, in the order that C++ gives it.
    property var texts: []
    property var pictures: []
    /// Markup for the ribbon; none is shown without it.
    property string title: textAt(0)
    /// What the back key chooses; -1 for a popup that it cannot end.
    property int cancelIndex: -1
    /// A cross in the corner, which does what the back key does.
    property bool closable: false
    readonly property real innerWidth: column.width
    default property alias content: column.data

    signal chosen(int index)

    function textAt(index) {
        return index >= 0 && index < texts.length ? texts[index] : ""
    }

    function cancel() {
        if (cancelIndex >= 0)
            chosen(cancelIndex)
    }

    anchors.fill: parent

    Box {
        anchors.fill: parent
        color: Theme.shade
        opacity: popup.reveal

        Blocker {}
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(popup.width - 3 * Theme.margin, 420)
        height: column.y + column.height + 24
        opacity: Math.min(1, popup.reveal * 2)
        scale: 1 - 0.15 * Math.pow(1 - popup.reveal, 2)

        Column {
            id: column
            x: 24
            y: popup.title ? 56 : 24
            width: parent.width - 48
            spacing: Theme.margin
        }

        Ribbon {
            objectName: "title"
            visible: popup.title !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            markup: popup.title
            maximumWidth: parent.width + (popup.closable ? -56 : 32)
        }

        IconButton {
            objectName: "close"
            visible: popup.closable
            anchors { right: parent.right; top: parent.top; margins: -14 }
            icon: "close"
            shortcut: Words.text("Key_Escape")
            onClicked: popup.cancel()
        }
    }
}
