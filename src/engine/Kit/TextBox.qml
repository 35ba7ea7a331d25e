import QtQuick

// Several lines of text entry.
FieldFrame {
    id: box

    editor: input
    maximumLength: 2000
    implicitHeight: 160

    Flickable {
        id: flick
        anchors { fill: parent; margins: 12 }
        contentHeight: input.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input
            width: flick.width
            height: Math.max(implicitHeight, flick.height)
            color: Theme.ink
            font { family: Theme.textFont; pixelSize: Theme.body }
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            cursorDelegate: Box { visible: input.activeFocus; width: 2; color: Theme.goldLip }
            onLengthChanged: if (length > box.maximumLength) remove(box.maximumLength, length)
            onCursorRectangleChanged: {
                const lowest = cursorRectangle.y + cursorRectangle.height - flick.height
                flick.contentY = Math.min(cursorRectangle.y, Math.max(flick.contentY, lowest))
            }
        }
    }
}
