import QtQuick
import Kit

GuidedView {
    id: view

    property string nickname
    property string avatar
    property int coins: 0
    property int gems: 0

    component Amount: Row {
        property alias art: icon.name
        property int amount

        spacing: Theme.gap

        Picture { id: icon; width: 72; height: width }
        Title { height: icon.height; light: true; plain: Words.number(parent.amount); font { family: Theme.textFont; pixelSize: 28 } }
    }

    waving: welcome.visible

    footer: [
        IconButton {
            id: previous
            objectName: "previous"
            width: 52
            height: 56
            icon: "arrow_back"
        },
        Button {
            objectName: "next"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 272
            tone: Button.Gold
        }
    ]

    Item {
        id: welcome

        property real spread: 0

        objectName: "welcome"
        anchors.fill: parent

        NumberAnimation on spread {
            running: welcome.visible
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.OutBack
        }

        Repeater {
            model: ["bastoni1", "coppe9", "denari1", "spade10", "coppe1"]

            Item {
                x: welcome.width / 2
                y: 480
                z: -Math.abs(index - 2)
                rotation: (index - 2) * 9 * welcome.spread

                ScriptedCard { x: -width / 2; y: -430; width: 126; height: 210; face: "cards/" + modelData }
            }
        }

        Link {
            objectName: "skip"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            light: true
            key: "Onboarding_Skip"
            route: "UI/Profile Initialisation"
        }
    }

    OnboardingScriptedPlay { objectName: "hand" }

    Item {
        objectName: "purse"
        anchors.fill: parent

        Rays { anchors.centerIn: portrait; width: 300 }
        Picture { anchors.centerIn: portrait; width: 144; height: width; name: view.avatar }
        Picture {
            id: portrait
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            width: 180
            height: width
            name: "frames/frame_1"
        }
        Ribbon { objectName: "nickname"; anchors.horizontalCenter: parent.horizontalCenter; y: 200; plain: view.nickname }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 288
            spacing: 32

            Amount { art: "piles/coins_3"; amount: view.coins }
            Amount { art: "piles/gems_2"; amount: view.gems }
        }
    }
}
