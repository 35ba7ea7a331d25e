import QtQuick
import Kit

// The ring of tables over a name banner and a parchment on a drape, scaled as a whole into the room that it is given.
Item {
    id: picker

    /// From 0 to 1 between two resting places. The banner and the parchment fold up halfway.
    property real swipe: 0
    property real referenceScale: 1

    readonly property real unfolded: Math.sin(Math.abs(1 - 2 * swipe) * Math.PI / 2)

    implicitWidth: 450
    implicitHeight: 524

    Item {
        id: stage
        anchors.centerIn: parent
        width: picker.width / scale
        height: picker.implicitHeight
        scale: Math.max(0.1, Math.min(picker.height / picker.implicitHeight, picker.width / 410))

        Item {
            id: drape

            property real extraWidth: 0
            property real extraHeight: 0

            objectName: "drape"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296
            width: 372
            height: 218

            Picture {
                anchors.fill: parent
                name: "carousel/drape"
                fill: Picture.Stretch
                transform: Scale {
                    origin.x: drape.width / 2
                    xScale: 1 + drape.extraWidth
                    yScale: 1 + drape.extraHeight
                }
            }

            TableParchment {
                id: parchment
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                transform: Scale {
                    origin.x: parchment.width / 2
                    xScale: picker.referenceScale
                    yScale: picker.referenceScale * picker.unfolded
                }
            }
        }

        Carousel {
            objectName: "strip"
            width: parent.width
            height: 304

            // Says where the chosen table is, for whoever points at it; the strip itself takes the taps.
            Item {
                property real scaleX: 1
                property real scaleY: 1

                objectName: "centreArea"
                anchors.centerIn: parent
                width: 220 * scaleX
                height: 280 * scaleY
            }
        }

        Ribbon {
            id: banner
            objectName: "tableName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 272
            width: 330
            transform: Scale { origin.x: banner.width / 2; xScale: picker.unfolded }
        }
    }
}
