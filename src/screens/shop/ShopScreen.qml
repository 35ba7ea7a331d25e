import QtQuick
import Kit
import "../../services/shop"

// A stall under an awning, lit by the time of day.
View {
    id: shop

    property bool empty: false
    property real nightLevel: 0
    property color lightColor: "white"
    property bool isDay: true

    backdrop: "backdrops/osteria"

    Box {
        anchors.fill: parent
        color: "#0B1030"
        opacity: 0.15 + 0.6 * shop.nightLevel
    }

    ScrollArea {
        id: scroll

        function glideBy(distance) {
            cancelFlick()
            glide.to = Math.max(0, Math.min(contentY + distance, reach))
            glide.restart()
        }

        objectName: "scroll"
        // Starts below the title's ribbon, so that what scrolls up does not pass behind it.
        anchors { fill: parent; topMargin: Theme.topBarHeight + 76 }
        onDragStarted: glide.stop()

        NumberAnimation { id: glide; target: scroll; property: "contentY"; duration: 300; easing.type: Easing.OutCubic }

        Column {
            x: (scroll.width - width) / 2
            width: shop.columnWidth
            topPadding: 12
            bottomPadding: 24
            spacing: Theme.margin

            Column { objectName: "weekly"; width: parent.width }

            FreeProduct { objectName: "freeSpot"; width: parent.width }

            Panel {
                visible: shop.empty
                width: parent.width
                height: 240

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 104; height: 104; name: "icons/shop" }

                Label {
                    objectName: "emptyMessage"
                    anchors { fill: parent; margins: 24; topMargin: 136 }
                    key: "Shop_Empty"
                    font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Column { objectName: "sections"; width: parent.width; spacing: Theme.margin }
        }
    }

    ShopFront {
        objectName: "front"
        y: Theme.topBarHeight - 2
        width: parent.width
        nightLevel: shop.nightLevel
        lightColor: shop.lightColor
        isDay: shop.isDay
    }
}
