import QtQuick
import Kit
import "Campaigns.js" as Campaigns

// The strip along the bottom edge, which the views that ask for it keep free.
Box {
    id: banner

    property int turn: 0
    readonly property var campaign: Campaigns.at(turn)

    y: parent.height - height
    width: parent.width
    height: Theme.bannerHeight
    color: Theme.walnutEdge
    onVisibleChanged: Theme.bottomInset = visible ? height : 0

    Blocker {}

    Box {
        width: parent.width
        height: 1
        color: Theme.goldLip
    }

    Picture {
        id: portrait
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 42
        height: 42
        name: `characters/${banner.campaign.table}/happy`
    }

    Title {
        objectName: "headline"
        anchors { left: portrait.right; right: mark.left; margins: Theme.gap }
        height: parent.height
        key: banner.campaign.headline
        color: Theme.goldLight
        font.pixelSize: 19
    }

    Badge {
        id: mark
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        key: "Advert_Test"
        color: Theme.walnut
        border { width: 1; color: Theme.parchmentEdge }
    }
}
