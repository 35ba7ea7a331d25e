import QtQuick
import Kit
import "../player"

Item {
    width: 320
    height: 156

    Picture {
        anchors.fill: parent
        name: "kit/scroll"
        fill: Picture.Stretch
        caps: 0.11
    }

    Item {
        objectName: "unlockedPage"
        anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 16; bottomMargin: 16 }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: extras.visible ? 0 : Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Label {
                    height: prize.height
                    key: "Carousel_Prize"
                    color: Theme.inkSoft
                    font.bold: true
                }

                Label {
                    id: prize
                    objectName: "prize"
                    height: 36
                    font { pixelSize: 26; weight: Font.Black }
                    wrapMode: Text.NoWrap
                }
            }

            Label {
                id: extras
                objectName: "extraPrizes"
                visible: false
                width: parent.width
                height: 24
                color: Theme.terracottaLip
                font { pixelSize: 16; weight: Font.Black }
                horizontalAlignment: Text.AlignHCenter
            }

            Item {
                width: parent.width
                height: entry.height + (extras.visible ? 8 : 12)

                Box {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height - (extras.visible ? 4 : 0)
                    radius: 10
                    color: Theme.parchmentDark

                    Label {
                        id: entry
                        objectName: "entry"
                        anchors.centerIn: parent
                        font { pixelSize: caption.includes("\n") ? 16 : 18; weight: Font.Black }
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        Pressable {
            objectName: "info"
            visible: false
            anchors { horizontalCenter: parent.right; horizontalCenterOffset: 22; verticalCenter: parent.verticalCenter }
            scale: pressed ? 0.9 : 1

            Behavior on scale { NumberAnimation { duration: Theme.quick } }

            Badge {
                anchors.centerIn: parent
                width: 32
                height: width
                color: Theme.walnut
                plain: "i"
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

        // Offline there is no progress to show.
        CaptionedBar {
            objectName: "progress"
            visible: caption !== ""
            width: parent.width
            captionName: "progressText"
        }
    }
}
