import QtQuick

// The root of every view. An endless animation in one must say `running: visible`, so that it rests while hidden.
Item {
    id: view

    /// From 0, hidden, to 1, shown; the engine drives it.
    property real reveal: 0
    readonly property real eased: 1 - Math.pow(1 - reveal, 3)
    /// The picture behind it; empty lets what lies beneath show.
    property alias backdrop: picture.name
    /// False lets touches through to the table.
    property alias blocksInput: blocker.visible
    /// The width for content, and the room that the top bar takes.
    readonly property real columnWidth: Math.min(width - 2 * Theme.margin, Theme.column)
    readonly property real contentTop: Theme.topBarHeight + Theme.gap

    anchors.fill: parent
    opacity: eased

    Picture {
        id: picture
        anchors.fill: parent
        name: "kit/felt"
        fill: Picture.Crop
    }

    Blocker { id: blocker }
}
