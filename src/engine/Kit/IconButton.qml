import QtQuick

// A round button with only a glyph or a small picture.
Button {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch + lip
    radius: width / 2
}
