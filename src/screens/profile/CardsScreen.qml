import QtQuick
import Kit
import "../../ui/choices"

ConfirmPage {
    id: page

    property bool onboarding: false
    property string deckKey

    titleKey: "Cards_Title"
    confirmKey: onboarding ? "CONTINUE" : "Profile_Save"

    Label {
        id: hint
        objectName: "hint"
        width: parent.width
        height: 48
        key: page.onboarding ? "Cards_Hint_FirstRun" : "Cards_Hint"
        horizontalAlignment: Text.AlignHCenter
    }

    FeltInset {
        anchors { top: hint.bottom; bottom: picker.top; topMargin: Theme.gap; bottomMargin: Theme.margin }
        width: parent.width

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            CardPreview {
                objectName: "preview"
                width: parent.width
                height: width / 2
            }

            Title {
                objectName: "deckName"
                width: parent.width
                light: true
                key: page.deckKey
            }
        }
    }

    ScrollArea {
        id: picker
        objectName: "scrollRect"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(decks.height, parent.height * 0.45)

        ItemUnitGrid {
            id: decks
            objectName: "decks"
            width: picker.width
            cellHeight: 160
        }
    }
}
