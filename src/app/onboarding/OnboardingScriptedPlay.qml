import QtQuick
import Kit

// A small table of 450 x 400. C++ deals its cards to the placeholders and to the three buttons.
Item {
    id: table

    property string trump
    property int tableCount: 1
    property bool choosing: false
    property string praiseKey

    component TablePlace: Item {
        required property int place

        x: (table.width - width) / 2 + (place - (table.tableCount - 1) / 2) * 96
        y: 8
        width: 90
        height: 150
    }
    component HandPlace: Pressable {
        required property int place

        x: (table.width - width) / 2 + (place - 1) * 126
        y: 204
        width: 114
        height: 190
        interactable: table.choosing

        Box {
            visible: table.choosing
            anchors { fill: parent; margins: -4 }
            radius: 12
            color: "transparent"
            border { width: 3; color: Theme.goldLight }
            opacity: 0.5 + 0.5 * pointer.beat
        }
    }

    width: 450
    height: 400

    Item {
        visible: table.trump !== ""
        x: 24
        y: 20

        ScriptedCard { x: 42; width: 66; height: 110; rotation: 90; face: table.trump ? "cards/" + table.trump : "" }
        ScriptedCard { width: 66; height: 110; face: "cards/back" }
        Label {
            objectName: "trumpCaption"
            y: 116
            width: 132
            key: "Onboarding_Trump"
            color: Theme.parchmentLight
            font { pixelSize: 15; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item { objectName: "dealer"; x: 900; y: -100 }
    Item { objectName: "pile"; x: 384; y: 48; width: 42; height: 70 }
    TablePlace { objectName: "table0"; place: 0 }
    TablePlace { objectName: "table1"; place: 1 }
    TablePlace { objectName: "table2"; place: 2 }
    HandPlace { objectName: "card0"; place: 0 }
    HandPlace { objectName: "card1"; place: 1 }
    HandPlace { objectName: "card2"; place: 2 }
    Item { objectName: "cards" }

    Picture {
        id: pointer

        property real beat: 0

        visible: table.choosing
        x: 212
        y: 350 + 12 * beat
        width: 72
        height: width
        name: "icons/hand"

        Lively { id: lively; active: pointer.visible }

        // At rest it lies still where the beat ends, until the player stirs.
        SequentialAnimation on beat {
            running: lively.running
            alwaysRunToEnd: true
            loops: Animation.Infinite

            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 500; easing.type: Easing.InOutSine }
        }
    }

    Motion { id: wow; objectName: "wow"; duration: 1500 }

    Picture {
        visible: wow.progress > 0 && wow.progress < 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 320
        height: 200
        name: "bursts/gold"
        rotation: -6
        scale: 1 - Math.pow(Math.max(0, 1 - wow.progress * 6), 2)
        opacity: Math.min(1, (1 - wow.progress) * 7)

        Title {
            objectName: "praise"
            anchors.centerIn: parent
            width: 190
            height: 84
            key: table.praiseKey
            font.pixelSize: 48
            wrapMode: Text.NoWrap
        }
    }
}
