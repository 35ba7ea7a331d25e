import QtQuick

// One line of text entry.
FieldFrame {
    id: field

    property alias alignment: input.horizontalAlignment

    editor: input
    implicitHeight: 48

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        clip: true
        color: Theme.ink
        font { family: Theme.textFont; pixelSize: Theme.body }
        maximumLength: field.maximumLength
        selectByMouse: true
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Box { visible: input.activeFocus; width: 2; color: Theme.goldLip }
        onAccepted: field.accepted()
    }
}
