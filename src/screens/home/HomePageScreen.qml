import QtQuick
import Kit
import "../../ui/carousel"

View {
    id: view

    /// What is left of the gold wheel's time; empty while there is none.
    property string countdown

    backdrop: "backdrops/osteria"

    // The room steps back behind the tables.
    Box { anchors.fill: parent; color: "#78120A04" }

    Item {
        id: promo
        objectName: "autopromoContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.contentTop
        width: view.columnWidth
        height: childrenRect.height
    }

    CarouselTable {
        objectName: "carousel"
        anchors { top: promo.bottom; bottom: actions.top; topMargin: 4 }
        width: parent.width
    }

    Row {
        id: actions
        anchors { horizontalCenter: parent.horizontalCenter; bottom: dock.top; bottomMargin: Theme.margin }
        spacing: Theme.gap

        Button {
            id: rules
            objectName: "rules"
            width: 164
            height: play.height
            radius: play.radius
            route: "UI/GameStyle"

            Picture { x: 8; y: rules.pressed ? 17 : 14; width: 40; height: 40; name: "icons/rules" }

            Label {
                objectName: "gameMode"
                anchors { fill: parent; leftMargin: 50; rightMargin: 8; topMargin: rules.pressed ? 8 : 2; bottomMargin: 6 }
                color: Theme.parchmentLight
                font { pixelSize: 16; bold: true }
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Button {
            id: play

            property bool playable: true

            objectName: "play"
            width: rules.visible ? view.columnWidth - rules.width - actions.spacing : 300
            height: 72
            radius: 20
            tone: playable ? Button.Gold : Button.Paper
            icon: playable ? "play_arrow" : "lock"
            key: "Home_Play"
            fontSize: 30
        }
    }

    Panel {
        id: dock

        readonly property real cell: (width - 2 * Theme.gap) / buttons.children.length

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.bannerHeight + 6 }
        width: Math.min(view.width - 2 * Theme.gap, 520)
        height: 96
        dark: true

        Row {
            id: buttons
            anchors.centerIn: parent

            HomeButton { objectName: "online"; width: dock.cell; art: "icons/online"; key: "Home_Online"; route: "UI/Multiplayer" }
            HomeButton { objectName: "friends"; width: dock.cell; art: "icons/friends"; key: "Home_Friends"; route: "UI/Friends" }
            HomeButton { objectName: "cards"; width: dock.cell; art: "icons/cards"; key: "Home_Cards"; route: "UI/Cards" }

            HomeButton {
                objectName: "wheel"
                width: dock.cell
                art: view.countdown ? "icons/light_wheel_gold" : "icons/light_wheel"
                key: view.countdown ? "" : "Home_Wheel"
                plain: view.countdown
                captionColor: view.countdown ? Theme.goldLight : Theme.parchmentLight
            }

            HomeButton { objectName: "invite"; width: dock.cell; art: "icons/gift"; key: "Home_Invite" }

            HomeButton {
                objectName: "shop"
                pictureName: "shopIcon"
                width: dock.cell
                art: "icons/shop"
                key: "Home_Shop"
                route: "UI/Shop"
            }
        }
    }
}
