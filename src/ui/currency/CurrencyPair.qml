import QtQuick
import Kit

// The coins and the gems, side by side.
Item {
    id: pair

    property bool opensShop: false

    implicitWidth: 288
    implicitHeight: Theme.touch

    CurrencyCounter {
        id: coins
        width: Math.round(pair.width * 0.56)
        currency: "coins"
        art: "icons/coin"
        opensShop: pair.opensShop
    }

    CurrencyCounter {
        anchors { left: coins.right; leftMargin: Theme.gap; right: parent.right }
        currency: "gems"
        art: "icons/gem"
        opensShop: pair.opensShop
    }
}
