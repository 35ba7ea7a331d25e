import QtQuick
import Kit

// What can be done about one player: a column of `ListRow`s beside their row. A tap elsewhere dismisses it.
Item {
    id: menu

    property string name
    /// The top of the control that opened it, on the canvas.
    property real anchorY
    property real menuX: 84
    default property alias entries: column.data

    anchors.fill: parent
    visible: false

    Pressable {
        objectName: "dismissMenu"
        anchors.fill: parent

        Box {
            anchors.fill: parent
            color: "#50120A04"
        }
    }
    Panel {
        x: menu.menuX
        y: Math.max(Theme.topBarHeight, Math.min(menu.anchorY - 50, menu.height - height - Theme.bannerHeight - Theme.gap))
        width: 264
        height: column.height + 28
        dark: true
        opacity: menu.visible ? 1 : 0
        scale: 0.9 + 0.1 * opacity

        Behavior on opacity { NumberAnimation { duration: 120 } }

        Blocker {}
        Column {
            id: column
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6

            Title {
                objectName: "menuName"
                width: parent.width
                height: 32
                light: true
                plain: menu.name
                font.pixelSize: Theme.large
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
}
