import QtQuick
import Kit

// A page whose one gold button, "confirm", stands on the felt below the sheet.
Page {
    property alias confirmKey: confirm.key

    footerHeight: 56
    footer: Button {
        id: confirm
        objectName: "confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        tone: Button.Gold
        key: "Profile_Save"
    }
}
