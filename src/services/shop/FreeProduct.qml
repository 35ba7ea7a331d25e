import QtQuick
import Kit
import "../ads"

Panel {
    id: spot

    /// 0 until the backend has told it.
    property int reward: 0
    /// Empty while the spot is open.
    property string timeLeft

    dark: true
    height: 132

    Picture {
        anchors.centerIn: chest
        width: 150
        height: 150
        visible: !spot.timeLeft
        name: "fx/glow"
    }

    Picture {
        id: chest
        x: 12
        y: 2
        width: 100
        height: 100
        name: "chests/free_closed"
        grey: spot.timeLeft !== ""
    }

    Row {
        anchors { horizontalCenter: chest.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        visible: spot.reward > 0
        spacing: 4

        Picture { width: 24; height: 24; name: "icons/gem" }
        Label { objectName: "freeReward"; plain: spot.reward; font { pixelSize: Theme.large; weight: Font.Black } }
    }

    Title {
        id: title
        objectName: "freeTitle"
        anchors { left: chest.right; right: parent.right; margins: Theme.margin }
        y: 10
        height: 32
        light: true
        key: "Shop_Free_Title"
        font.pixelSize: 24
    }

    Label {
        objectName: "freeMessage"
        anchors { left: title.left; right: title.right; top: title.bottom }
        height: 22
        key: spot.timeLeft ? "Shop_Free_Closed" : "Shop_Free_Open"
        color: Theme.parchment
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }

    VideoButton {
        id: button
        objectName: "free"
        anchors { horizontalCenter: title.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: !spot.timeLeft
        width: 180
        height: 48
        unlockedTone: Button.Green
        key: locked ? "Shop_Free_Watch" : "Shop_Free_Collect"
    }

    Row {
        anchors.centerIn: button
        visible: spot.timeLeft !== ""
        spacing: Theme.gap

        Picture { width: 34; height: 34; name: "icons/timer" }

        Label {
            objectName: "freeTimer"
            height: 34
            plain: spot.timeLeft
            color: Theme.goldLight
            font { pixelSize: Theme.title; weight: Font.Black }
        }
    }
}
