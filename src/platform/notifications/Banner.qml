import QtQuick
import Kit

// A notification, which drops in from the top edge. A tap dismisses it.
Item {
    id: banner

    property string title
    property string text
    property string icon

    anchors.fill: parent

    Pressable {
        objectName: "dismiss"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(banner.width - Theme.margin, Theme.column)
        height: words.height + 24

        NumberAnimation on y { from: -120; to: Theme.gap; duration: Theme.arrive; easing.type: Easing.OutCubic }

        Box {
            anchors.fill: parent
            radius: 18
            color: Theme.parchmentLight
            border { width: 1; color: Theme.parchmentEdge }
        }

        Picture {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            name: banner.icon
        }

        Column {
            id: words
            x: 80
            y: 12
            width: parent.width - x - Theme.margin

            Label { width: parent.width; key: "Notification_Test"; color: Theme.inkSoft; font.pixelSize: Theme.small }
            Label { objectName: "title"; width: parent.width; plain: banner.title; font.weight: Font.Black }
            Label { objectName: "text"; width: parent.width; plain: banner.text; font.pixelSize: 16 }
        }
    }
}
