import QtQuick
import Kit

Item {
    id: sprite

    property alias face: picture.name
    property alias tint: picture.tint
    property alias detail: picture.detail
    property alias sharp: picture.sharp
    property real shadow: 0
    property bool cropped: false

    // The shadow's picture has a margin of 24 around a card of 152 by 254.
    Picture {
        visible: sprite.shadow > 0 && sprite.face !== ""
        name: "kit/card_shadow"
        fill: Picture.Stretch
        detail: picture.detail
        sharp: picture.sharp
        opacity: sprite.shadow
        width: sprite.width * 200 / 152
        height: sprite.height * 302 / 254
        x: (sprite.width - width) / 2
        y: (sprite.height - height) / 2 + sprite.height * 0.02
    }

    Picture {
        id: picture
        anchors.fill: parent
        fill: sprite.cropped ? Picture.Crop : Picture.Stretch
    }
}
