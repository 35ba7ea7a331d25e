import QtQuick
import Kit
import "../../rewards/selector"

// What lies over the table, which is drawn beneath the views.
View {
    backdrop: ""
    blocksInput: false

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
