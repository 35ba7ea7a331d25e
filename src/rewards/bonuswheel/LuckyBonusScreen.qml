import QtQuick
import Kit
import "../../ui/currency"
import "../effects"

View {
    id: view

    /// The coins of each sector, clockwise from the top.
    property var prizes: []
    property bool won: false

    backdrop: "backdrops/osteria"

    Box {
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.8
    }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        width: 380
        height: 380
        scale: Math.min(1.2, view.columnWidth / 380) * (0.8 + 0.2 * view.eased)

        Rays { width: 640; opacity: 0.6 }

        Picture {
            objectName: "wheel"
            anchors.fill: parent
            name: "wheel/face"

            Repeater {
                model: view.prizes

                Item {
                    anchors.fill: parent
                    rotation: index * 360 / view.prizes.length - 90

                    Label {
                        objectName: "sector" + index
                        x: 238
                        width: 84
                        height: parent.height
                        plain: Words.number(modelData)
                        color: Theme.parchmentLight
                        style: Text.Outline
                        styleColor: "#80000000"
                        font { pixelSize: 24; weight: Font.Black }
                        wrapMode: Text.NoWrap
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }

        Picture { anchors.fill: parent; name: "wheel/rim" }
        Picture { anchors.centerIn: parent; name: "wheel/hub" }

        Item {
            objectName: "pointer"
            x: 190
            y: 6

            Picture { x: -24; y: -17; name: "wheel/pointer" }
        }
    }

    Ribbon {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.contentTop + 16 + (view.height - 800) * 0.2
    }

    Title {
        objectName: "hint"
        anchors { bottom: spin.top; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        visible: spin.interactable
        width: view.columnWidth
        light: true
        font.pixelSize: Theme.large
        key: "Bonus_Hint"
    }

    Button {
        id: spin
        objectName: "spin"
        anchors { bottom: parent.bottom; bottomMargin: 40 + (view.height - 800) * 0.15; horizontalCenter: parent.horizontalCenter }
        visible: !view.won
        width: 280
        height: 68
        tone: Button.Gold
        fontSize: Theme.title
        key: "Wheel_Spin"
        // The hint stands just above it.
        shortcutBelow: true
    }

    Pressable {
        objectName: "collect"
        anchors.fill: parent
        visible: view.won

        Box {
            anchors.fill: parent
            color: "#120A04"
            opacity: view.won ? 0.88 : 0

            Behavior on opacity { NumberAnimation { duration: 400 } }
        }

        Confetti { falling: view.won }

        Pop {
            anchors.centerIn: parent
            width: 360
            height: 400
            shown: view.won
            delay: 150

            Rays { width: 620 }

            Title { width: parent.width; light: true; font.pixelSize: 40; key: "WIN" }

            Picture {
                objectName: "pile"
                anchors.centerIn: parent
                width: 220
                height: width
                name: "piles/coins_6"
            }

            Label {
                objectName: "prize"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                color: Theme.goldLight
                style: Text.Outline
                styleColor: Theme.walnutEdge
                font { pixelSize: 60; weight: Font.Black }
            }
        }

        Hint {
            objectName: "pressToContinue"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
            key: "Reward_TapToCollect"
        }
    }

    TopBarFake { objectName: "topBar" }
}
