import QtQuick
import Kit

Page {
    titleKey: "Charts_Title"

    Row {
        id: heading
        x: Theme.gap
        spacing: 12

        Picture { width: 64; height: width; name: "icons/trophy" }
        Label {
            width: heading.parent.width - 92
            height: 64
            key: "Charts_Hint"
            color: Theme.inkSoft
            font.pixelSize: 16
        }
    }
    ScrollList {
        objectName: "entries"
        anchors { top: heading.bottom; topMargin: Theme.gap; bottom: own.top; bottomMargin: 12 }
        width: parent.width
        spacing: 6
        emptyKey: "Charts_Empty"
        emptyIcon: "equalizer"
    }
    ChartListElement {
        id: own
        objectName: "userRank"
        visible: false
        anchors.bottom: parent.bottom
        mine: true
    }
}
