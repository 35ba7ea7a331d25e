import QtQuick
import Kit
import "../../ui/player"

Page {
    titleKey: "Profile_Title"

    Item {
        id: player
        objectName: "player"
        width: parent.width
        height: Math.min(136, parent.height * 0.17)

        LevelledAvatar {
            id: portrait
            width: parent.height
        }

        Column {
            anchors { left: portrait.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Title {
                objectName: "name"
                width: parent.width
                height: 44
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }

            CaptionedBar {
                objectName: "userExperience"
                width: parent.width
                captionName: "userExperienceLabel"
            }
        }
    }

    Row {
        id: edits

        readonly property real buttonWidth: (width - 2 * spacing) / 3

        anchors { top: player.bottom; topMargin: 12 }
        width: parent.width
        spacing: Theme.gap

        component Edit: Button {
            height: 48
            tone: Button.Paper
            fontSize: 16
        }

        Edit { objectName: "nickname"; width: edits.buttonWidth; icon: "edit"; key: "Profile_Name"; route: "UI/ChangeNickname" }
        Edit { objectName: "photo"; width: edits.buttonWidth; icon: "face"; key: "Profile_Photo"; route: "UI/ChoosePhoto" }
        Edit { objectName: "frame"; width: edits.buttonWidth; icon: "stars"; key: "Profile_Frame"; route: "UI/Frame" }
    }

    Item {
        objectName: "containerInfoPanel"
        anchors { top: edits.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
    }
}
