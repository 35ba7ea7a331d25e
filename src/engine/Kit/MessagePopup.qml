import QtQuick

// A title, a message and one button for each further text. The last button is the gold one.
PopupFrame {
    id: popup

    readonly property int buttonCount: Math.max(0, texts.length - 2)

    Label {
        objectName: "message"
        width: parent.width
        markup: popup.textAt(1)
        font.pixelSize: 18
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: Theme.gap
        spacing: Theme.gap

        Repeater {
            model: popup.buttonCount

            Button {
                objectName: "button" + index
                width: Math.min(240, (popup.innerWidth + Theme.gap) / popup.buttonCount - Theme.gap)
                tone: index === popup.buttonCount - 1 ? Button.Gold : Button.Wood
                markup: popup.textAt(index + 2)
                onClicked: popup.chosen(index)
            }
        }
    }
}
