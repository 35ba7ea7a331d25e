import QtQuick

// A quiet action: underlined words. Set `light` on felt.
Pressable {
    id: link

    property bool light: false

    implicitWidth: label.implicitWidth + Theme.margin
    opacity: pressed || !interactable ? 0.6 : 1

    Label {
        id: label
        anchors.fill: parent
        key: link.key
        markup: link.markup
        plain: link.plain
        color: link.light ? Theme.parchment : Theme.terracottaLip
        font { bold: true; underline: true; pixelSize: 16 }
        horizontalAlignment: Text.AlignHCenter
    }
}
