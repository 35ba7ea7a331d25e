import QtQuick
import Kit

// A prize's number, large and outlined, so that it reads in any colour.
Label {
    objectName: "labelGift"
    color: Theme.sky
    style: Text.Outline
    styleColor: Theme.ink
    font { pixelSize: 36; weight: Font.Black }
}
