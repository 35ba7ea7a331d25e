import QtQuick
import Kit

// A picture over its name, in the home page's row of buttons.
Pressable {
    id: button

    property alias art: picture.name
    /// Names the picture, which carries the button's badge.
    property alias pictureName: picture.objectName
    property alias captionColor: label.color

    height: 80
    opacity: interactable ? 1 : 0.55

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pressed && button.interactable ? 7 : 4
        width: 52
        height: 52
        grey: !button.interactable

        Behavior on y { NumberAnimation { duration: Theme.quick } }
    }

    Label {
        id: label
        y: 57
        width: parent.width
        height: 20
        plain: button.caption
        color: Theme.parchmentLight
        font { pixelSize: 15; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
}
