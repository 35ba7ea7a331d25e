import QtQuick
import Kit
import "../player"

Item {
    width: 320
    height: 144

    Picture {
        anchors.fill: parent
        name: "kit/scroll"
        fill: Picture.Stretch
        caps: 0.11
    }

    Item {
        objectName: "unlockedPage"
        anchors { fill: parent; leftMargin: 32; rightMargin: 32; topMargin: 16; bottomMargin: 16 }

        Row {
            id: terms
            y: extras.visible ? 2 : (parent.height - height) / 2
            width: parent.width
            height: 68

            Label {
                objectName: "entry"
                width: parent.width / 2
                height: parent.height
                rightPadding: Theme.gap
                font { pixelSize: 18; weight: Font.Black }
                horizontalAlignment: Text.AlignHCenter
            }

            Box {
                y: 4
                width: 1
                height: parent.height - 8
                color: Theme.parchmentEdge
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "Carousel_Prize"
                    color: Theme.inkSoft
                    font { pixelSize: 15; bold: true }
                }

                Label {
                    objectName: "prize"
                    width: parent.width
                    height: 32
                    font { pixelSize: 21; weight: Font.Black }
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Label {
            id: extras
            objectName: "extraPrizes"
            visible: false
            anchors { left: parent.left; right: info.left; top: terms.bottom; bottom: parent.bottom }
            color: Theme.terracottaLip
            font { pixelSize: 15; weight: Font.Black }
            horizontalAlignment: Text.AlignHCenter
        }

        Pressable {
            id: info
            objectName: "info"
            visible: false
            anchors { right: parent.right; rightMargin: -Theme.gap; verticalCenter: extras.verticalCenter }

            Icon {
                anchors.centerIn: parent
                name: "info"
                size: 28
                color: Theme.walnutLight
            }
        }
    }

    Column {
        objectName: "lockedPage"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 72
        spacing: Theme.gap

        Label {
            objectName: "lockedText"
            width: parent.width
            height: 62
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }

        CaptionedBar {
            objectName: "progress"
            width: parent.width
            captionName: "progressText"
        }
    }
}
