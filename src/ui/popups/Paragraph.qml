import QtQuick
import Kit

// A popup's running text. An overlong one shrinks and is then cut, so that the buttons stay on the screen.
Label {
    visible: caption !== ""
    width: parent.width
    font.pixelSize: 18
    lineHeight: 1.1
    maximumLineCount: 14
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
}
