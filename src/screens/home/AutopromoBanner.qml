import QtQuick
import Kit

Pressable {
    id: banner

    property alias art: picture.name
    property alias titleKey: title.key
    property alias messageKey: message.key

    objectName: "autopromo"
    width: parent ? parent.width : 0
    height: 56
    scale: pressed ? 0.98 : 1
    opacity: enabled ? 1 : 0.5

    Box {
        anchors.fill: parent
        radius: Theme.radius
        border { width: 2; color: Theme.goldLip }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDark }
        }
    }

    Picture { id: picture; x: Theme.gap; y: 4; width: 48; height: 48 }

    Title {
        id: title
        objectName: "promoTitle"
        x: 64
        y: 4
        width: parent.width - 100
        height: 28
        light: true
        color: Theme.goldLight
        font.pixelSize: 19
        horizontalAlignment: Text.AlignLeft
    }

    Label {
        id: message
        objectName: "promoMessage"
        x: title.x
        y: 30
        width: title.width
        height: 20
        color: Theme.parchmentLight
        font.pixelSize: 15
    }

    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.goldLight
    }
}
