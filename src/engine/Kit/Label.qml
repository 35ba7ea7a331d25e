import QtQuick
import Engine

// Shows one of: the text of a key, our own markup, or plain text. Given a width it wraps; given a height or a
// maximumLineCount too, it shrinks as far as the smallest size before it is cut.
Text {
    property string key
    property string markup
    property string plain
    readonly property string caption: key ? Words.text(key) : markup || plain
    readonly property bool styled: !plain && caption.includes("<")
    readonly property bool cut: truncated || contentWidth > width + 1 || contentHeight > height + 1
    readonly property string shownText: styled ? Host.plain(caption) : text

    text: plain || (styled ? Host.styled(caption, font.pixelSize) : Host.plain(caption))
    textFormat: styled ? Text.StyledText : Text.PlainText
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: Theme.body
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.Fit
    // Without some limit on its lines, Qt would shrink the text rather than wrap it.
    maximumLineCount: 1000
    minimumPixelSize: Math.min(Theme.small, font.pixelSize)
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
