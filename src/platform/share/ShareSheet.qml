import QtQuick
import Kit

PopupFrame {
    id: sheet

    property string message
    /// Where it was saved; empty when that failed.
    property string file
    property bool copied: false

    title: Words.text("Share_Title")
    cancelIndex: 0

    Picture {
        objectName: "picture"
        visible: sheet.pictures.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: width
        radius: 12
        name: sheet.pictures[0] ?? ""
    }

    Label {
        objectName: "message"
        width: parent.width
        plain: sheet.message
        font.pixelSize: 16
        maximumLineCount: 9
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        width: parent.width
        spacing: 4

        Label {
            objectName: "testNote"
            width: parent.width
            key: sheet.file ? "Share_Saved" : "Share_NotSaved"
            color: Theme.inkSoft
            font.pixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "file"
            width: parent.width
            plain: sheet.file
            font { pixelSize: Theme.small; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Row {
        spacing: Theme.gap

        Button {
            objectName: "copy"
            width: (sheet.innerWidth - Theme.gap) / 2
            fontSize: 18
            key: sheet.copied ? "Share_Copied" : "Share_Copy"
            onClicked: sheet.copied = true
        }

        Button {
            objectName: "done"
            width: (sheet.innerWidth - Theme.gap) / 2
            tone: Button.Gold
            fontSize: 18
            key: "CLOSE"
            onClicked: sheet.chosen(0)
        }
    }
}
