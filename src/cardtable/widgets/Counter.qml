import QtQuick
import Kit

// A number on a gaming chip: blue for the player, red for the opponent, walnut for the deck.
Item {
    id: counter

    property string kind: "deck"
    property color ink: Theme.parchmentLight

    width: 44
    height: 44

    // The picture has a margin for its shadow.
    Picture {
        id: chip

        anchors.fill: parent
        anchors.margins: -4
        name: `chips/${counter.kind}`

        Label {
            objectName: "number"
            anchors.centerIn: parent
            color: counter.ink
            font.pixelSize: caption.length > 2 ? 18 : 22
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
