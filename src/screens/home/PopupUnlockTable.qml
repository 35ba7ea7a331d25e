import QtQuick
import Kit
import "../../ui/popups"

PopupFrame {
    id: popup

    property alias portrait: emblem.art
    property bool givesCoins: false
    property bool givesGems: false
    readonly property bool gives: givesCoins || givesGems

    component Prize: Box {
        property alias markup: amount.markup

        width: amount.implicitWidth + 2 * Theme.margin
        height: 52
        radius: Theme.radius
        color: Theme.walnut

        Label {
            id: amount
            objectName: "amount"
            anchors.centerIn: parent
            color: Theme.parchmentLight
            font { pixelSize: 24; weight: Font.Black }
        }
    }

    title: Words.text("Unlock_Title")
    cancelIndex: 0

    Emblem {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        radiant: true
    }

    Title { objectName: "tableName"; width: parent.width; markup: popup.textAt(0) }
    Paragraph { objectName: "message"; key: popup.gives ? "Unlock_MessageWithReward" : "Unlock_Message" }

    Row {
        visible: popup.gives
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Prize { objectName: "coins"; visible: popup.givesCoins; markup: popup.textAt(1) }
        Prize { objectName: "gems"; visible: popup.givesGems; markup: popup.textAt(2) }
    }

    Button {
        objectName: "confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        tone: Button.Gold
        key: popup.gives ? "Popup_Collect" : "OK"
        onClicked: popup.chosen(0)
    }
}
