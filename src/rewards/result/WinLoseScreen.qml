import QtQuick
import Kit
import "../../ui/currency"
import "../effects"

View {
    id: view

    /// "win", "loss" or "tie"; empty between showings.
    property string result
    /// False when a character or a special object takes the stage.
    property bool showsEmblem: true
    property bool showsBanner: true
    property bool showsRewards: true
    property bool showsWinObjects: true
    property bool unsaved: false
    /// Why nothing is shown as earned: the match could not be saved, or the server had saved it before.
    property string unsavedKey: "Result_NoRewards"
    readonly property bool celebrating: result === "win" && showsWinObjects

    Box {
        anchors.fill: parent
        color: "#0B1420"
        opacity: view.result === "loss" ? 0.5 : 0.15
    }

    Item {
        id: stage

        readonly property real side: Math.min(height - Theme.margin, 360)

        anchors { top: banner.bottom; bottom: rewards.top; left: parent.left; right: parent.right }

        Pop {
            anchors.fill: parent
            shown: view.celebrating
            delay: 200

            Rays { objectName: "rays"; width: stage.side * 1.9 }
        }

        Pop {
            anchors.centerIn: parent
            width: stage.side
            height: width
            shown: view.result !== "" && view.showsEmblem
            delay: 150

            Picture {
                id: emblem
                width: parent.width
                height: width
                name: view.result ? "result/" + view.result : ""

                Lively { id: bobbing; active: emblem.visible }

                SequentialAnimation on y {
                    running: bobbing.running
                    loops: Animation.Infinite

                    NumberAnimation { to: -6; duration: 1400; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 2; duration: 1400; easing.type: Easing.InOutSine }
                }
            }
        }

        Item {
            objectName: "containerFoe"
            anchors.centerIn: parent
            width: stage.side
            height: width
        }

        Item {
            objectName: "specialObjectPlace"
            anchors.fill: parent
        }

        // Over the emblem's column, also on a wide window.
        Thunder {
            objectName: "thunder"
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.columnWidth
            height: parent.height
        }
    }

    Confetti { falling: view.celebrating }

    Item {
        id: banner
        objectName: "bannerPlace"
        visible: view.showsBanner
        y: 116
        width: parent.width
        height: 128
    }

    Pop {
        id: rewards
        anchors { bottom: actions.top; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: view.columnWidth
        height: view.unsaved ? 88 : view.result === "tie" ? 0 : 168
        shown: view.result !== "" && view.showsRewards
        delay: 350

        Item {
            objectName: "rewardsPlace"
            anchors.fill: parent
        }

        Panel {
            visible: view.unsaved
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            dark: true

            Label {
                objectName: "unsaved"
                anchors { fill: parent; margins: Theme.margin }
                key: view.unsavedKey
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Column {
        id: actions
        anchors { bottom: parent.bottom; bottomMargin: 28; horizontalCenter: parent.horizontalCenter }
        height: Math.max(56, implicitHeight)
        width: Math.min(view.columnWidth, 400)
        spacing: 12

        Button {
            objectName: "multiplier"
            width: parent.width
            height: 68
            tone: Button.Gold
            // Continue is the main action; a video is only ever chosen.
            main: false

            Picture { x: 12; y: 8; width: 48; height: 48; name: "icons/video" }

            Label {
                objectName: "multiplierCaption"
                anchors { fill: parent; leftMargin: 72; rightMargin: 76; topMargin: 4; bottomMargin: 8 }
                key: "Result_Multiply"
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                objectName: "labelMultiplier"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
                color: Theme.terracottaLip
                font { pixelSize: 34; weight: Font.Black }
            }
        }

        Button {
            objectName: "share"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            icon: "share"
            key: "Reward_Share"
        }

        Button {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            tone: Button.Gold
            key: "Reward_Continue"
        }
    }

    TopBarFake { objectName: "topBar" }
    CloseHint { objectName: "closeHint" }
}
