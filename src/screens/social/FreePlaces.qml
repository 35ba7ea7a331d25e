import QtQuick
import Kit

// How many more friends the player can add, and how many more players they can block.
Box {
    component Counter: Row {
        property alias icon: glyph.name
        property alias tint: glyph.color
        property alias counterName: number.objectName

        spacing: 4

        Icon { id: glyph; size: 22 }
        Label { id: number; height: 22; font.weight: Font.Black }
    }

    anchors.bottom: parent.bottom
    width: parent.width
    height: 40
    radius: 12
    color: Theme.parchmentDark

    Label {
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        key: "Social_FreePlaces"
        color: Theme.inkSoft
        font.pixelSize: 15
    }
    Row {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 20

        Counter { icon: "star"; tint: Theme.felt; counterName: "favouriteCounter" }
        Counter { icon: "block"; tint: Theme.terracotta; counterName: "blockedCounter" }
    }
}
