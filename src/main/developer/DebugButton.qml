import QtQuick
import Kit

Button {
    width: parent.cellWidth
    height: 56
    tone: Button.Paper
    fontSize: Theme.small
}
