import QtQuick
import Kit

// The item of a ButtonActionOnVideoReward: while it is locked, a video badge says what a press will cost.
Button {
    property bool locked: false
    property int unlockedTone: Button.Gold

    tone: locked ? Button.Green : unlockedTone
    art: locked ? "icons/video" : ""
}
