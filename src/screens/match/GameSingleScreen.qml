import QtQuick
import Kit
import "../../multiplayer/players"
import "../../rewards/selector"

// What lies over the table, which is drawn beneath the views.
View {
    backdrop: ""
    blocksInput: false

    UserStatusDisplay {
        objectName: "userStatusFoe"
        x: Theme.gap
        y: Theme.topBarHeight + 2
    }

    Exclamations { objectName: "exclamations" }

    Spinner {
        objectName: "selectorWait"
        visible: false
        anchors.centerIn: parent
    }

    RewardSelector {
        objectName: "rewardSelector"
        visible: false
    }

    GameSingleDebugPanel {
        objectName: "debugPanel"
        x: Theme.gap
        y: parent.height * 0.27
    }
}
