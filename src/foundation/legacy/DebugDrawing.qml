import QtQuick
import Kit

// A picture or a line of text, drawn over everything for debugging.
Item {
    id: drawing

    property string art
    property real artWidth
    property real artHeight
    property string caption
    property color ink

    Picture { name: drawing.art; width: drawing.artWidth; height: drawing.artHeight }
    Label { plain: drawing.caption; color: drawing.ink }
}
