import QtQuick
import Kit

// The store's own sheet, which rises from the bottom edge. It ends with chosen(1) to pay or chosen(0) to cancel.
Item {
    id: sheet

    property real reveal: 0
    /// The product's name and its price.
    property var texts: ["", ""]

    signal chosen(int index)

    function cancel() {
        chosen(0)
    }

    anchors.fill: parent

    Box {
        anchors.fill: parent
        color: Theme.shade
        opacity: sheet.reveal

        Blocker {}
    }

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.height - (height - radius) * (1 - Math.pow(1 - sheet.reveal, 3))
        width: Math.min(sheet.width, Theme.column)
        height: column.height + 48 + radius
        radius: 20
        color: Theme.parchmentLight

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: Theme.margin

            Row {
                spacing: Theme.gap

                Icon { name: "store"; color: Theme.felt }
                Label { height: 24; key: "Store_Title"; color: Theme.felt; font.weight: Font.Black }
            }

            Box { width: parent.width; height: 1; color: Theme.parchmentEdge }

            Item {
                width: parent.width
                height: 64

                Picture { id: appIcon; width: 64; height: 64; radius: 14; name: "logo/icon" }

                Label {
                    objectName: "product"
                    anchors { left: appIcon.right; right: price.left; margins: Theme.margin }
                    height: parent.height
                    markup: sheet.texts[0]
                    font { pixelSize: Theme.large; bold: true }
                }

                Label {
                    id: price
                    objectName: "price"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    plain: sheet.texts[1]
                    font { pixelSize: 22; weight: Font.Black }
                }
            }

            Label {
                objectName: "testNote"
                width: parent.width
                key: "Store_Test"
                color: Theme.inkSoft
            }

            Row {
                spacing: Theme.gap

                Button {
                    objectName: "cancel"
                    width: (column.width - Theme.gap) / 2
                    tone: Button.Paper
                    key: "CANCEL"
                    // Enter and Space cancel: paying takes a tap, or the focus moved onto Buy.
                    main: true
                    onClicked: sheet.chosen(0)
                }

                Button {
                    objectName: "buy"
                    width: (column.width - Theme.gap) / 2
                    tone: Button.Gold
                    spendsMoney: true
                    key: "Store_Buy"
                    onClicked: sheet.chosen(1)
                }
            }
        }
    }
}
