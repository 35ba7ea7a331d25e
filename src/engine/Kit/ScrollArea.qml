import QtQuick

// Scrolls its content up and down, by drag or wheel. Give the content the area's width.
Flickable {
    id: area

    readonly property real reach: Math.max(0, contentHeight - height)

    function scrollTo(y) {
        cancelFlick()
        contentY = Math.max(0, Math.min(y, reach))
    }

    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onReachChanged: if (contentY > reach) contentY = reach

    Box {
        parent: area
        visible: area.reach > 0
        x: area.width - width
        y: area.visibleArea.yPosition * area.height
        width: 4
        height: area.visibleArea.heightRatio * area.height
        radius: 2
        color: "#804A2C18"
    }
}
