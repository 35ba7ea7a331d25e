import QtQuick
import Kit

// The frame of both editions' panels: statistics, the last matches, the player's choices and the small print.
Column {
    id: panel

    default property alias statistics: grid.data
    /// Scopa's further choices, beside the deck.
    property alias rules: choices.data
    /// One flag for each recent match: true for a win.
    property var lastGames: []
    readonly property real room: height - 3 * 28 - marks.height - smallPrint.height - 7 * spacing

    anchors.fill: parent
    spacing: height > 480 ? Theme.gap : 4

    Heading { key: "Profile_Statistics" }

    // Two figures over three, a hair narrower than their share so that rounding never wraps a row.
    Flow {
        id: grid

        readonly property real cellWidth: (width - 2 * spacing) / 3 - 0.01
        readonly property real halfWidth: (width - spacing) / 2 - 0.01
        readonly property real cellHeight: Math.floor(panel.room * 0.29)

        width: parent.width
        spacing: panel.spacing
    }

    Heading { key: "Profile_LastGames" }

    Item {
        id: marks
        width: parent.width
        height: 40

        Label {
            objectName: "noGames"
            anchors.fill: parent
            visible: panel.lastGames.length === 0
            key: "Profile_NoGames"
            color: Theme.inkSoft
            font.pixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            anchors.centerIn: parent
            visible: panel.lastGames.length > 0
            spacing: 12

            Repeater {
                model: 5

                Box {
                    readonly property string outcome: index < panel.lastGames.length ? panel.lastGames[index] : ""
                    readonly property bool played: outcome !== ""

                    width: 40
                    height: 40
                    radius: 20
                    color: !played ? Theme.parchmentDark
                         : outcome === "won" ? Theme.felt
                         : outcome === "drawn" ? Theme.inkSoft : Theme.terracotta

                    Icon {
                        anchors.centerIn: parent
                        name: !parent.played ? "remove"
                            : parent.outcome === "won" ? "check"
                            : parent.outcome === "drawn" ? "drag_handle" : "close"
                        color: parent.played ? "white" : Theme.parchmentEdge
                    }
                }
            }
        }
    }

    Heading { key: "Profile_Choices" }

    Row {
        id: choices

        readonly property real cellWidth: panel.width / 3

        anchors.horizontalCenter: parent.horizontalCenter
        height: panel.room - 2 * grid.cellHeight

        ChoiceCard {
            labelName: "cards"

            Picture { objectName: "iconCards"; anchors.fill: parent }
        }
    }

    Column {
        id: smallPrint
        width: parent.width

        Repeater {
            model: ["userId", "version"]

            Label {
                objectName: modelData
                width: panel.width
                height: 18
                color: Theme.inkSoft
                font.pixelSize: Theme.small
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
