import QtQuick
import Kit

// Where an ItemUnitController makes its tiles. Give it a width.
Grid {
    readonly property real cellWidth: Math.floor((width + spacing) / columns - spacing)
    property real cellHeight: 128

    columns: 3
    spacing: Theme.gap
}
