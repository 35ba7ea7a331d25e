import QtQuick
import Kit

// The wide tile of this week's product.
Box {
    id: tile

    width: parent ? parent.width : 0
    height: 176
    radius: 18
    border { width: 3; color: Theme.gold }
    gradient: Gradient {
        GradientStop { position: 0; color: "#A83824" }
        GradientStop { position: 1; color: "#5E1A10" }
    }

    Lively { id: lively; active: tile.visible }

    MouseArea {
        anchors.fill: parent
        onClicked: buy.click()
    }

    Picture {
        anchors.centerIn: picture
        width: 168
        height: 168
        name: "fx/rays"

        RotationAnimation on rotation { running: true; paused: !lively.running; loops: Animation.Infinite; from: 0; to: 360; duration: 30000 }
    }

    Picture {
        id: picture
        objectName: "productPicture"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        name: "icons/gift"
    }

    Column {
        anchors { left: picture.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }

        Title {
            objectName: "weeklyTitle"
            width: parent.width
            height: 34
            light: true
            key: "Shop_Weekly_Title"
            font.pixelSize: 24
            wrapMode: Text.NoWrap
        }

        Label {
            objectName: "productName"
            width: parent.width
            height: 22
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "productReward"
            width: parent.width
            height: 44
            font { pixelSize: 30; weight: Font.Black }
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            id: buy
            objectName: "buy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 48
            tone: Button.Gold
            spendsMoney: true
            icon: plain ? "" : "shopping_cart"
        }
    }
}
