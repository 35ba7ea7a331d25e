import QtQuick
import Kit

View {
    Spinner {
        id: coin
        anchors { centerIn: parent; verticalCenterOffset: -24 }
    }

    Title {
        objectName: "message"
        anchors { top: coin.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        light: true
        key: "Result_Shuffling"
    }
}
