import QtQuick
import Kit

// One bundled page, on a sheet that is as tall as the page or as the screen allows.
PopupFrame {
    id: panel

    /// Each has a `kind` ("title", "heading", "bullet" or "paragraph") and its `markup`. The title comes first.
    property var blocks: []

    title: blocks.length ? blocks[0].markup : ""
    cancelIndex: 0
    closable: true

    ScrollArea {
        objectName: "page"
        width: parent.width + 12
        height: Math.min(contentHeight, panel.height - 220)
        contentHeight: lines.height

        Column {
            id: lines
            width: panel.innerWidth
            spacing: Theme.gap

            Repeater {
                model: panel.blocks.slice(1)

                Label {
                    readonly property bool heading: modelData.kind === "heading"

                    objectName: "line" + index
                    width: lines.width
                    topPadding: heading && index > 0 ? Theme.gap : 0
                    leftPadding: modelData.kind === "bullet" ? 20 : 0
                    markup: modelData.markup
                    color: heading ? Theme.terracottaLip : Theme.ink
                    font.family: heading ? Theme.titleFont : Theme.textFont
                    font.pixelSize: heading ? Theme.large : Theme.body
                    font.bold: heading
                    lineHeight: 1.1

                    Box {
                        visible: modelData.kind === "bullet"
                        x: 4
                        y: 8
                        width: 7
                        height: width
                        radius: width / 2
                        color: Theme.goldLip
                    }
                }
            }
        }
    }
}
