import QtQuick

// A heading. Set `light` on felt, walnut and art.
Label {
    property bool light: false

    color: light ? Theme.parchmentLight : Theme.ink
    style: light ? Text.Raised : Text.Normal
    styleColor: "#80000000"
    font.family: Theme.titleFont
    font.bold: true
    font.pixelSize: Theme.title
    horizontalAlignment: Text.AlignHCenter
}
