import QtQuick
import Kit

// The last text before the button's is the number of gems.
StandardPopup {
    id: popup

    extraCount: 1
    emblem: Emblem { art: "piles/gems_3"; pictureName: "iconGift"; radiant: true }
    extra: Row {
        spacing: Theme.gap

        Amount { markup: popup.texts.length > 3 ? popup.textAt(popup.firstButton - 1) : "" }

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: width
            name: "icons/gem"
        }
    }
}
