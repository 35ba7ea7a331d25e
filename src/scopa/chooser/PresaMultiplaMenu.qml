import QtQuick
import Kit

// The captures to choose from. It hangs from its place, over the opponent's side, so that the table stays in view.
Item {
    id: menu

    readonly property int rowsBeforeScrolling: 3

    width: 404

    Motion {
        id: motion
        objectName: "motion"
    }

    Panel {
        y: (motion.progress - 1) * 24
        width: menu.width
        height: area.y + area.height + 12
        opacity: motion.progress

        Label {
            id: title

            objectName: "title"
            x: Theme.margin
            y: 9
            width: parent.width - 2 * x
            height: 24
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16
            font.weight: Font.Black
        }

        ScrollArea {
            id: area

            x: 12
            anchors.top: title.bottom
            width: parent.width - 2 * x
            // A cut row shows that there are more.
            height: Math.min(entries.height, (menu.rowsBeforeScrolling + 0.5) * (entries.rowHeight + entries.spacing))

            Item {
                id: entries

                readonly property int spacing: 6
                property real rowHeight: 0

                // Like a Flow, but with every row centred.
                function arrange() {
                    const rows = [[]]
                    const widthOf = row => row.reduce((sum, entry) => sum + entry.width + spacing, -spacing)
                    for (const entry of Array.from(children)) {
                        if (widthOf([...rows[rows.length - 1], entry]) > width)
                            rows.push([])
                        rows[rows.length - 1].push(entry)
                        rowHeight = entry.height
                    }
                    rows.forEach((row, index) => {
                        let x = (width - widthOf(row)) / 2
                        for (const entry of row) {
                            entry.x = x
                            entry.y = index * (rowHeight + spacing)
                            x += entry.width + spacing
                        }
                    })
                    height = rows.length * (rowHeight + spacing) - spacing
                }

                objectName: "entries"
                width: area.width
            }
        }
    }
}
