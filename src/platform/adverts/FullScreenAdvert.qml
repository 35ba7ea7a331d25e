import QtQuick
import Kit
import "Campaigns.js" as Campaigns

// An interstitial, or a video with a reward. It ends with chosen(1) once it has played, or chosen(0) when skipped.
View {
    id: advert

    property int turn: 0
    property bool rewarded: false
    property bool paused: false
    property real progress: 0
    readonly property int seconds: rewarded ? 5 : 3
    readonly property bool played: progress >= 1
    readonly property var campaign: Campaigns.at(turn)

    signal chosen(int index)

    function cancel() {
        chosen(played ? 1 : 0)
    }

    // From 0 to 1 over a third of a second, starting that many seconds into the advert.
    function cue(start) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (progress * seconds - start) * 3)), 3)
    }

    backdrop: `backdrops/${campaign.table}`

    NumberAnimation on progress {
        running: advert.reveal === 1
        paused: running && advert.paused
        to: 1
        duration: advert.seconds * 1000
    }

    Box {
        anchors.fill: parent
        color: Theme.shade
    }

    Badge {
        x: Theme.margin
        y: 28
        key: "Advert_Test"
        color: Theme.walnut
        border { width: 1; color: Theme.parchmentEdge }
    }

    Link {
        objectName: "skip"
        visible: !advert.played
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        light: true
        key: "Advert_Skip"
        onClicked: advert.chosen(0)
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -24 }
        width: advert.columnWidth
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 132
            name: "logo/fenwaldo"
        }

        Item {
            width: parent.width
            height: 330

            Picture {
                anchors.centerIn: parent
                width: 420
                height: 420
                name: "fx/rays"
                opacity: 0.6
                rotation: advert.progress * advert.seconds * 12
            }

            Repeater {
                model: ["bastoni1", "coppe1", "denari7", "spade1", "denari10"]

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 96
                    height: 160
                    name: "cards/" + modelData
                    transform: Rotation { origin { x: 48; y: 230 } angle: (index - 2) * 21 * advert.cue(0.1) }
                }
            }

            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 200
                height: 200
                name: `characters/${advert.campaign.table}/happy`
                scale: 0.7 + 0.3 * advert.cue(0)
            }
        }

        Title {
            objectName: "headline"
            width: parent.width
            key: advert.campaign.headline
            color: Theme.goldLight
            font.pixelSize: 32
            opacity: advert.cue(0.4)
        }

        Label {
            objectName: "line"
            width: parent.width
            key: advert.campaign.line
            color: Theme.parchmentLight
            font.pixelSize: Theme.large
            horizontalAlignment: Text.AlignHCenter
            opacity: advert.cue(0.9)
        }
    }

    Item {
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: 300
        height: 56

        Label {
            objectName: "hint"
            visible: advert.rewarded && !advert.played
            width: parent.width
            height: 28
            key: "Advert_WatchToEnd"
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }

        ProgressBar {
            visible: !advert.played
            anchors.bottom: parent.bottom
            width: parent.width
            value: advert.progress
        }

        Button {
            objectName: "close"
            visible: advert.played
            anchors.fill: parent
            tone: Button.Gold
            key: advert.rewarded ? "Advert_Collect" : "CLOSE"
            onClicked: advert.chosen(1)
        }
    }
}
