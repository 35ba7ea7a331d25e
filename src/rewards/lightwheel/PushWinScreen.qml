import QtQuick
import Kit
import "../effects"

View {
    id: view

    property bool gold: false
    property int step: 0
    /// Markup for each kind of lamp.
    property var legend: []
    property string price
    /// A spin has been bought and not yet played.
    property bool paid: false
    property string countdown
    property bool loading: true
    property bool running: false
    property bool stopped: false
    /// The kind of lamp that the backend has paid; -1 until it has.
    property int wonKind: -1
    readonly property bool won: wonKind >= 0

    backdrop: gold ? "backdrops/osteria" : "kit/felt"

    Box {
        anchors.fill: parent
        visible: view.gold
        color: Theme.shade
    }

    Item {
        id: stage
        anchors { top: status.bottom; bottom: board.top; left: parent.left; right: parent.right }

        LightRing {
            objectName: "ring"
            anchors.centerIn: parent
            scale: Math.min(1.25, stage.width / 464, (stage.height - Theme.margin) / 380)
            finish: view.gold ? "gold" : "standard"
            idle: !view.running && !view.stopped

            Rays { z: -1; width: 600; visible: view.gold || view.won }

            Spinner {
                anchors.centerIn: parent
                visible: view.loading || (view.stopped && !view.won)
            }

            Pressable {
                id: stop
                objectName: "stop"
                anchors.centerIn: parent
                visible: !view.stopped && !view.loading
                width: 160
                height: 160
                scale: pressed && interactable ? 0.94 : 1
                key: "PushWin_Stop"
                // While the light runs, stopping it is what the view is for.
                main: true

                Picture { anchors.fill: parent; name: stop.interactable ? "light_wheel/stop_on" : "light_wheel/stop_off" }

                Title {
                    anchors { centerIn: parent; verticalCenterOffset: -4 }
                    key: stop.key
                    light: true
                    font { family: Theme.textFont; pixelSize: 34; weight: Font.Black }
                }
            }

            Pop {
                anchors.centerIn: parent
                width: 200
                height: 200
                shown: view.won

                Pressable {
                    objectName: "getRewards"
                    anchors.fill: parent

                    Column {
                        anchors { centerIn: parent; verticalCenterOffset: -10 }

                        LightCircle { x: 68; width: 64; height: 64; kind: Math.max(0, view.wonKind); on: true }

                        Title {
                            objectName: "reward"
                            width: 200
                            light: true
                            font { family: Theme.textFont; weight: Font.Black }
                        }
                    }
                }
            }
        }
    }

    Ribbon {
        id: ribbon
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.contentTop + 4
        key: view.gold ? "PushWin_Title_Gold" : "PushWin_Title"
    }

    Row {
        id: status
        anchors { top: ribbon.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        spacing: 4

        Title {
            height: 40
            rightPadding: 4
            light: true
            font.pixelSize: Theme.large
            key: "PushWin_Step"
        }

        Repeater {
            model: 4

            WheelStep { number: index + 1; on: view.step === number }
        }

        Label {
            objectName: "timer"
            visible: view.countdown !== ""
            width: 150
            height: 40
            markup: Words.text("TEXT_TIMER_LUCKY_WHEEL") + "\n<b>" + view.countdown + "</b>"
            color: Theme.goldLight
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Panel {
        id: board
        anchors { bottom: obtain.top; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: view.columnWidth + Theme.margin
        height: 142
        dark: true

        Title {
            objectName: "legendTitle"
            y: 10
            width: parent.width
            height: 28
            light: true
            font.pixelSize: 19
            key: "TEXT_FIND_LUCKY_WHEEL"
        }

        Row {
            x: 10
            y: 40

            Repeater {
                model: view.legend

                LightCircleLegend {
                    objectName: "legend" + index
                    width: (board.width - 20) / view.legend.length
                    kind: index
                    on: index >= view.step - 1
                    won: index === view.wonKind
                    markup: modelData
                }
            }
        }
    }

    Button {
        id: obtain
        objectName: "obtain"
        anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        visible: !view.loading
        width: 340
        height: 64
        tone: Button.Gold
        spendsMoney: view.gold && !view.paid
        art: view.gold ? "" : "icons/video"
        plain: view.paid ? Words.text("PushWin_Paid") : (view.price + " " + Words.text("TEXT_GET_LUCKY_WHEEL")).trim()
    }

    Confetti { falling: view.won }
}
