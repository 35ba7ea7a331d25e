import QtQuick
import Kit
import "../../ui/choices"

ConfirmPage {
    id: page

    property bool onboarding: false

    titleKey: "GameStyle_Title"
    confirmKey: onboarding ? "CONTINUE" : "Profile_Save"

    Column {
        id: column

        // Four rows of tiles share what the words leave.
        readonly property real tileHeight: Math.floor((parent.height - 2 * 28 - description.height - 6 * spacing) / 4)

        width: parent.width
        spacing: Theme.gap

        Heading { key: "GameStyle_Length" }

        ItemUnitGrid {
            objectName: "lengths"
            width: parent.width
            cellHeight: column.tileHeight
        }

        Heading { key: "GameStyle_Variant" }

        ItemUnitGrid {
            objectName: "variants"
            width: parent.width
            cellHeight: column.tileHeight
        }

        Label {
            id: description
            objectName: "description"
            width: parent.width
            height: 48
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
