import QtQuick
import Kit

Page {
    id: page

    property bool hasMore: false

    titleKey: "Tables_Title"

    ScrollList {
        objectName: "tables"
        anchors { fill: parent; bottomMargin: page.hasMore ? more.height + 12 : 0 }
        emptyKey: "Tables_EmptyAll"
        emptyIcon: "event_seat"
    }
    Button {
        id: more
        objectName: "more"
        visible: page.hasMore
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        icon: "expand_more"
        key: "Tables_More"
    }
}
