import QtQuick
import Kit

Item {
    width: button.width
    height: button.height
    opacity: button.interactable ? 1 : 0.35

    Behavior on opacity {
        NumberAnimation { duration: Theme.arrive }
    }

    IconButton {
        id: button

        objectName: "undo"
        width: 50
        height: width + lip
        icon: "undo"
    }
}
