import QtQuick
import Kit

// A view's own counters, where the top bar has its. The view hides the bar's counters and background.
Item {
    width: parent.width
    height: Theme.topBarHeight

    CurrencyPair {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
    }
}
