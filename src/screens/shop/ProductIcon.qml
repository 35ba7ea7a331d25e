import QtQuick
import Kit

// One product on a section's shelf, which sets the tiles' width.
Box {
    id: tile

    width: parent ? parent.tileWidth : 0
    height: amount.caption ? 192 : 168
    radius: 12
    border { width: 2; color: Theme.walnutEdge }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.walnutLight }
        GradientStop { position: 1; color: Theme.walnut }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: buy.click()
    }

    Label {
        objectName: "productName"
        x: 4
        y: 6
        width: parent.width - 8
        height: 22
        color: Theme.parchmentLight
        font { pixelSize: 16; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }

    Picture { anchors.centerIn: picture; width: 104; height: 104; name: "fx/glow"; opacity: 0.6 }

    Picture {
        id: picture
        objectName: "productPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 84
        height: 84
        name: "icons/gift"
    }

    Label {
        id: amount
        objectName: "productReward"
        anchors { left: parent.left; right: parent.right; bottom: buy.top; margins: 4 }
        height: 24
        font { pixelSize: Theme.large; weight: Font.Black }
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: buy
        objectName: "buy"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: Theme.touch
        radius: 10
        tone: Button.Green
        icon: plain ? "" : "shopping_cart"
        fontSize: 18
    }
}
