import QtQuick
import Kit

Row {
    id: row

    property var icons: []
    property real iconSize: 48

    spacing: 4

    Repeater {
        model: row.icons

        Picture {
            width: row.iconSize
            height: width
            name: modelData
        }
    }
}
