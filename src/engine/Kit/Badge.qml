import QtQuick

// A small round mark: a count, a word or a glyph.
Box {
    property alias key: label.key
    property alias markup: label.markup
    property alias plain: label.plain
    readonly property alias caption: label.caption
    property alias icon: glyph.name

    implicitWidth: Math.max(height, label.implicitWidth + 14)
    implicitHeight: 24
    radius: height / 2
    color: Theme.terracotta
    border { width: 2; color: Theme.parchmentLight }

    Label {
        id: label
        anchors.centerIn: parent
        color: "white"
        font { pixelSize: Theme.small; weight: Font.Black }
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: 16
        color: "white"
    }
}
