import QtQuick

// The usual view: under the top bar, a ribbon title on a sheet of parchment that holds the content.
View {
    id: page

    property alias titleKey: ribbon.key
    /// Room on the felt below the sheet, for the children of `footer`.
    property real footerHeight: 0
    property alias footer: foot.data
    default property alias content: inside.data

    Panel {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.contentTop + 28 + (1 - page.eased) * 24
        width: page.columnWidth
        height: page.height - Theme.bottomInset - page.contentTop - 28 - Theme.margin - (page.footerHeight ? page.footerHeight + Theme.margin : 0)

        Item {
            id: inside
            anchors { fill: parent; margins: Theme.margin; topMargin: 48 }
        }

        Ribbon {
            id: ribbon
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            maximumWidth: parent.width
        }
    }

    Item {
        id: foot
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin + Theme.bottomInset; horizontalCenter: parent.horizontalCenter }
        width: page.columnWidth
        height: page.footerHeight
    }
}
