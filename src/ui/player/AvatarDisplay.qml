import QtQuick
import Kit

// The player's portrait beside their name and experience. Set `light` on felt and walnut.
Item {
    id: display

    property bool light: false

    implicitWidth: 340
    implicitHeight: 88

    LevelledAvatar {
        id: portrait
        width: display.height
    }

    Column {
        anchors { left: portrait.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4

        Title {
            objectName: "userName"
            width: parent.width
            height: 32
            light: display.light
            font.pixelSize: 22
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        CaptionedBar {
            objectName: "userExperience"
            width: parent.width
            captionName: "userExperienceLabel"

            Behavior on value {
                enabled: display.visible

                NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
            }
        }
    }
}
