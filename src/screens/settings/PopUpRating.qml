import QtQuick
import Kit

// Its texts are the question and the thanks. "Later" and the back key end it with chosen(0).
PopupFrame {
    id: popup

    enum Step { Stars, Feedback, Thanks }

    property int page: PopUpRating.Stars
    property int stars: 0
    property bool laterBeside: false

    title: Words.text("Rating_Title")
    cancelIndex: 0

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: width
        radius: width / 2
        fill: Picture.Crop
        name: popup.pictures[0] ?? "characters/free/portrait"
    }

    Title {
        objectName: "message"
        width: parent.width
        markup: popup.textAt(popup.page === PopUpRating.Thanks ? 1 : 0)
        font.pixelSize: 22
        maximumLineCount: 5
    }

    Row {
        visible: popup.page === PopUpRating.Stars
        anchors.horizontalCenter: parent.horizontalCenter

        StarRating { objectName: "star1"; filled: popup.stars >= 1 }
        StarRating { objectName: "star2"; filled: popup.stars >= 2 }
        StarRating { objectName: "star3"; filled: popup.stars >= 3 }
        StarRating { objectName: "star4"; filled: popup.stars >= 4 }
        StarRating { objectName: "star5"; filled: popup.stars >= 5 }
    }

    TextBox {
        objectName: "feedback"
        visible: popup.page === PopUpRating.Feedback
        width: parent.width
        placeholderKey: "PLACEHOLDER_RATE_US"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            objectName: "later"
            visible: popup.page !== PopUpRating.Thanks || popup.laterBeside
            width: send.width
            fontSize: 18
            plain: Words.text("LATER").toUpperCase()
            onClicked: popup.chosen(0)
        }

        Button {
            id: send
            objectName: "send"
            visible: popup.stars > 0
            width: (popup.innerWidth - Theme.gap) / 2
            tone: Button.Gold
            fontSize: 18
            plain: Words.text(popup.page === PopUpRating.Feedback ? "SEND" : "CONTINUE").toUpperCase()
        }
    }
}
