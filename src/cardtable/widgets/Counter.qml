import QtQuick
import Kit

// A number on a gaming chip: blue for the player, red for the opponent, walnut for the deck.
Item {
    id: counter

    property string kind
    property color ink: Theme.parchmentLight
    readonly property color face: kind === "player" ? "#1F5F9E" : kind === "foe" ? "#A8361F" : Theme.walnut

    width: Math.max(height, number.implicitWidth + 18)
    height: 44

    Box {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: height / 2
        color: "#59000000"
    }

    Box {
        id: chip

        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldLip }
        }

        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: height / 2
            border.color: Qt.darker(counter.face, 1.6)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(counter.face, 1.15) }
                GradientStop { position: 1; color: Qt.darker(counter.face, 1.25) }
            }
        }

        Label {
            id: number

            objectName: "number"
            anchors.centerIn: parent
            color: counter.ink
            font.pixelSize: Theme.large
            font.weight: Font.Black
            onCaptionChanged: if (counter.visible) pop.restart()
        }
    }

    SequentialAnimation {
        id: pop

        NumberAnimation { target: chip; property: "scale"; to: 1.18; duration: Theme.quick }
        NumberAnimation { target: chip; property: "scale"; to: 1; duration: Theme.arrive; easing.type: Easing.OutBack }
    }
}
