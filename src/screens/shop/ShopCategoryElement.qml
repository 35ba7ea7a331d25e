import QtQuick
import Kit

Panel {
    id: section

    property color accent: Theme.gold

    width: parent ? parent.width : 0
    height: column.height + 28

    Column {
        id: column
        x: Theme.margin
        y: 12
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 54

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Ornament {}
                Title { objectName: "sectionTitle"; height: 34 }
                Ornament {}
            }

            Label {
                objectName: "sectionDescription"
                y: 32
                width: parent.width
                height: 22
                color: Theme.inkSoft
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Grid {
            readonly property real tileWidth: (column.width + spacing) / columns - spacing

            objectName: "shelf"
            columns: children.length === 2 || children.length === 4 ? 2 : 3
            spacing: Theme.gap
        }

        Label {
            objectName: "sectionDisclaimer"
            visible: caption !== ""
            width: parent.width
            color: Theme.inkSoft
            font { pixelSize: Theme.small; italic: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component Ornament: Box {
        y: 12
        width: 11
        height: 11
        rotation: 45
        color: section.accent
        border { width: 1; color: Theme.walnut }
    }
}
