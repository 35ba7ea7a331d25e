import QtQuick
import Kit
import "../../ui/choices"
import "../../ui/player"

View {
    id: view

    property bool hasNapola: false
    property bool hasRebello: false
    property bool hasSeveralHands: false

    readonly property int rowCount: 6 + hasNapola + hasRebello + 2 * hasSeveralHands
    readonly property real rowHeight: Math.min(56, Math.floor((height - 400) / rowCount))

    component ScoreRow: RowPoints { height: view.rowHeight }

    component Name: Label {
        y: 76
        width: 168
        height: 24
        font.bold: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    component NextButton: Button {
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: sheet.bottom; topMargin: 24 }
        width: 280
        height: 64
        tone: Button.Gold
        fontSize: 24
    }

    Panel {
        id: sheet
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -48 + (1 - view.eased) * 24
        width: view.columnWidth
        height: rows.height + 68

        Column {
            id: rows
            x: 24
            y: 52
            width: parent.width - 48

            Item {
                width: parent.width
                height: 108

                FramedAvatar { objectName: "playerAvatar"; width: 72 }
                Name { key: "Summary_You"; width: 72; horizontalAlignment: Text.AlignHCenter }

                Title {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 72
                    key: "Summary_Versus"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.large
                }

                Picture { objectName: "foePortrait"; anchors.right: parent.right; width: 72; height: 72 }

                Item {
                    objectName: "foeAvatarGroup"
                    anchors.right: parent.right
                    width: 72
                    height: 72

                    Picture {
                        objectName: "foeAvatar"
                        anchors { fill: parent; margins: 7 }
                        fill: Picture.Crop
                        radius: width / 2
                    }

                    Picture { objectName: "foeFrame"; anchors.fill: parent; name: "frames/frame_1" }
                }

                Name {
                    objectName: "foeName"
                    anchors { right: parent.right; rightMargin: Math.max(-8, (72 - implicitWidth) / 2) }
                    horizontalAlignment: Text.AlignRight
                }
            }

            ScoreRow { objectName: "scopeRow"; key: "Summary_Scope" }
            ScoreRow { objectName: "cardsRow"; key: "Summary_Cards" }
            ScoreRow { objectName: "denariRow"; key: "Summary_Denari" }
            ScoreRow { objectName: "settebelloRow"; key: "Summary_Settebello" }
            ScoreRow { objectName: "primieraRow"; key: "Summary_Primiera" }
            ScoreRow { objectName: "napolaRow"; key: "Summary_Napola"; visible: view.hasNapola }
            ScoreRow { objectName: "rebelloRow"; key: "Summary_Rebello"; visible: view.hasRebello }

            Item { width: 1; height: 12 }

            Box {
                x: -Theme.gap
                width: parent.width + 2 * Theme.gap
                height: totals.height
                radius: Theme.radius
                color: Theme.parchmentDark

                Column {
                    id: totals
                    x: Theme.gap
                    width: rows.width

                    ScoreRow { objectName: "handRow"; key: "Summary_Hand"; visible: view.hasSeveralHands }
                    ScoreRow { objectName: "pastRow"; key: "Summary_Past"; visible: view.hasSeveralHands }
                    ScoreRow { objectName: "totalRow"; key: "Summary_Total" }
                }
            }
        }

        Ribbon {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "Summary_Title"
        }
    }

    NextButton { objectName: "continue"; key: "Summary_Continue"; visible: true }
    NextButton { objectName: "tiebreak"; key: "Summary_Tiebreak"; route: "GameSingle/RestartGame" }
    NextButton { objectName: "nextHand"; key: "Summary_NextHand"; route: "GameSingle/RestartGame" }
}
