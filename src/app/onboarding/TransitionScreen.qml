import QtQuick
import Kit

GuidedView {
    id: view

    /// The account has had its gift already.
    property bool taken: false

    footer: Button {
        objectName: "continue"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 272
        tone: Button.Gold
        key: view.taken ? "Onboarding_Next" : "Transition_Open"
    }

    Rays { visible: !view.taken; anchors.centerIn: parent; width: 400 }

    Picture {
        id: chest
        anchors.centerIn: parent
        width: 240
        height: width
        name: view.taken ? "chests/base_open" : "chests/base_closed"

        Lively { id: shaking; active: chest.visible && !view.taken }

        SequentialAnimation on rotation {
            running: shaking.running
            loops: Animation.Infinite
            alwaysRunToEnd: true

            PauseAnimation { duration: 1200 }
            NumberAnimation { to: -4; duration: 80 }
            NumberAnimation { to: 4; duration: 140 }
            NumberAnimation { to: 0; duration: 80 }
        }
    }

    Title {
        objectName: "taken"
        visible: view.taken
        anchors { horizontalCenter: parent.horizontalCenter; top: chest.bottom }
        width: 400
        light: true
        key: "Transition_Taken"
        font.pixelSize: Theme.large
    }
}
