import QtQuick
import Kit

// A provider's own sheet, which rises from the bottom edge. It ends with chosen(1) to sign in or chosen(0) to cancel.
Item {
    id: sheet

    property real reveal: 0
    /// The provider's name.
    property var texts: [""]

    signal chosen(int index)

    function cancel() {
        chosen(0)
    }

    anchors.fill: parent

    Box {
        anchors.fill: parent
        color: Theme.shade
        opacity: sheet.reveal

        Blocker {}
    }

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.height - (height - radius) * (1 - Math.pow(1 - sheet.reveal, 3))
        width: Math.min(sheet.width, Theme.column)
        height: column.height + 48 + radius
        radius: 20
        color: Theme.parchmentLight

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: Theme.margin

            Row {
                spacing: Theme.gap

                Icon { name: "account_circle"; color: Theme.felt }
                Label {
                    objectName: "title"
                    height: 24
                    plain: Words.text("SignIn_Title").replace("[%provider]", sheet.texts[0])
                    color: Theme.felt
                    font.weight: Font.Black
                }
            }
            Box { width: parent.width; height: 1; color: Theme.parchmentEdge }
            Label { objectName: "testNote"; width: parent.width; key: "SignIn_Test"; color: Theme.inkSoft }
            Field {
                id: name
                objectName: "name"
                width: parent.width
                placeholderKey: "SignIn_Name"
                maximumLength: 40
                onAccepted: confirm.click()
            }
            Row {
                spacing: Theme.gap

                Button {
                    objectName: "cancel"
                    width: confirm.width
                    tone: Button.Paper
                    key: "CANCEL"
                    onClicked: sheet.chosen(0)
                }
                Button {
                    id: confirm
                    objectName: "confirm"
                    width: (column.width - Theme.gap) / 2
                    tone: Button.Gold
                    key: "SignIn_Confirm"
                    interactable: name.text.trim() !== ""
                    onClicked: sheet.chosen(1)
                }
            }
        }
    }
}
