import QtQuick
import Kit
import "../../ui/player"

// One player's portrait, name, experience and chat choice. While the computer plays the opponent's cards, their panel
// says so in place of their experience, and a badge on their portrait shows it: the panel keeps its size, so that it
// covers nothing of either table.
Box {
    id: panel

    property bool mine: false
    property string name
    property bool chat: false
    property bool offersButtons: false
    property bool playedByComputer: false

    component FoeAction: Pressable {
        id: action

        property alias icon: glyph.name
        property color tint

        width: details.width / 2

        Box {
            anchors { fill: parent; margins: 2; topMargin: 7; bottomMargin: 7 }
            radius: 10
            color: action.pressed ? Qt.darker(action.tint) : action.tint
            border { width: 1; color: Qt.lighter(action.tint, 1.3) }
        }
        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 20
            color: "white"
        }
    }

    width: 190
    height: 76
    radius: Theme.radius
    color: mine ? Theme.walnut : Qt.alpha(Theme.walnutEdge, 0.88)
    border { width: 1; color: Theme.walnutLight }

    LevelledAvatar {
        id: portrait
        x: panel.mine ? 8 : 4
        anchors.verticalCenter: parent.verticalCenter
        width: panel.mine ? 62 : 56
    }
    Item {
        id: details
        anchors { left: portrait.right; leftMargin: panel.mine ? 18 : 11; right: parent.right; rightMargin: panel.mine ? 12 : 6 }
        y: panel.offersButtons ? 4 : (panel.height - height) / 2
        height: nameLabel.height + experience.height + 1

        Label {
            id: nameLabel
            objectName: panel.mine ? "playerName" : "foeName"
            width: parent.width - 20
            height: panel.offersButtons ? 20 : 28
            plain: panel.name
            color: Theme.parchmentLight
            font { pixelSize: panel.mine ? Theme.large : 16; bold: true }
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Icon {
            anchors { right: parent.right; verticalCenter: nameLabel.verticalCenter }
            name: panel.chat ? "chat" : "speaker_notes_off"
            size: 17
            color: panel.chat ? Theme.goldLight : Theme.parchmentEdge
        }
        Item {
            id: experience
            objectName: "experience"
            anchors.bottom: parent.bottom
            width: parent.width
            height: panel.offersButtons ? 10 : 14
            opacity: computerTag.visible ? 0 : 1

            ProgressBar {
                objectName: "userExperience"
                anchors.fill: parent
            }
        }
        Label {
            id: computerTag
            objectName: "playedByComputer"
            visible: panel.playedByComputer && !panel.mine
            anchors.verticalCenter: experience.verticalCenter
            width: parent.width
            height: 16
            key: "COMPUTER_PLAYS_FOR_FOE"
            color: Theme.goldLight
            font { pixelSize: Theme.small; bold: true }
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Box {
        visible: computerTag.visible
        anchors { top: portrait.top; right: portrait.right; topMargin: -4; rightMargin: -6 }
        width: 24
        height: 24
        radius: height / 2
        color: Theme.walnutEdge
        border { width: 1; color: Theme.goldLight }

        Icon {
            anchors.centerIn: parent
            name: "smart_toy"
            size: 16
            color: Theme.goldLight
        }
    }
    Row {
        visible: panel.offersButtons
        x: details.x
        anchors.bottom: parent.bottom

        FoeAction { objectName: "addFoe"; icon: "person_add"; tint: Theme.felt }
        FoeAction { objectName: "blockFoe"; icon: "block"; tint: Theme.terracottaLip }
    }
}
