import QtQuick
import Kit

// What every shared picture has: scenery, a headline, a last line and the logo. Put its subject in the middle.
Item {
    id: card

    property string background: "backdrops/osteria"
    property alias headlineKey: headline.key
    property alias footerKey: footer.key
    default property alias subject: middle.data

    anchors.fill: parent
    clip: true

    Picture { anchors.fill: parent; name: card.background; fill: Picture.Crop }
    Box { anchors.fill: parent; color: "#66120A04" }
    Picture { anchors.centerIn: middle; width: 620; height: 620; name: "fx/rays"; opacity: 0.55 }

    Item {
        id: middle
        anchors { fill: parent; topMargin: 104; bottomMargin: 124 }
    }

    Title {
        id: headline
        objectName: "message"
        x: 32
        y: 24
        width: parent.width - 64
        height: 84
        light: true
        font.pixelSize: 40
    }

    Box {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 112
        color: Theme.walnut

        Box { width: parent.width; height: 4; color: Theme.gold }
        Picture { id: logo; x: 20; y: 12; width: 168; height: 92; name: "logo/fenwaldo" }

        Title {
            id: footer
            objectName: "footer"
            anchors { left: logo.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 20 }
            light: true
        }
    }
}
