import QtQuick
import Kit

// Ends with chosen(1) for consent and chosen(0) without. Refusing is as easy as agreeing.
PopupFrame {
    id: notice

    property bool expanded: false

    title: Words.text("Consent_Title")

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        name: "icons/lock"
    }

    Label {
        objectName: "message"
        width: parent.width
        key: "Consent_Message"
        font.pixelSize: 18
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
    }

    Link {
        objectName: "more"
        visible: !notice.expanded
        anchors.horizontalCenter: parent.horizontalCenter
        key: "Consent_More"
        onClicked: notice.expanded = true
    }

    Label {
        objectName: "details"
        visible: notice.expanded
        width: parent.width
        key: "Consent_Details"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        spacing: Theme.gap

        Button {
            objectName: "disagree"
            width: (notice.innerWidth - Theme.gap) / 2
            key: "Consent_Disagree"
            onClicked: notice.chosen(0)
        }

        Button {
            objectName: "agree"
            width: (notice.innerWidth - Theme.gap) / 2
            tone: Button.Gold
            key: "Consent_Agree"
            onClicked: notice.chosen(1)
        }
    }

    Label {
        objectName: "testNote"
        width: parent.width
        key: "Consent_Test"
        color: Theme.inkSoft
        font.pixelSize: Theme.small
        horizontalAlignment: Text.AlignHCenter
    }
}
