import QtQuick

// A small glyph by its name in the Material icon font, such as "close" or "arrow_back".
Text {
    property string name
    property int size: 24

    width: size
    height: size
    text: name
    color: Theme.ink
    font.family: Theme.iconFont
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
