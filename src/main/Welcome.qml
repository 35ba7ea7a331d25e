import QtQuick
import Kit

Page {
    titleKey: "OK"
    footerHeight: 64

    Column {
        width: parent.width
        spacing: Theme.gap

        Field { objectName: "name"; width: parent.width }
        ListRow { objectName: "sound"; icon: "volume_up"; plain: "Sound"; trailingRoom: 72
            Switch { objectName: "on"; checked: true; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } } }
        ListRow { objectName: "language"; icon: "language"; plain: "Language"; chevron: true }
        Row { spacing: 8
            Tile { art: "decks/preview_napoletane"; plain: "Napoletane"; selected: true }
            Tile { art: "avatars/newAvatar_01"; locked: true }
            Tile { art: "icons/gem"; plain: "Una didascalia lunga" } }
        Row { spacing: 8; Tab { plain: "Friends"; selected: true } Tab { plain: "Blocked" } Link { plain: "Terms" } Badge { plain: "12" } }
        Row { spacing: 8; Button { plain: "Wood"; icon: "share" } Button { plain: "Paper"; tone: Button.Paper } IconButton { icon: "close"; tone: Button.Danger } }
        Row { spacing: 8; Button { plain: "500"; art: "icons/coin"; tone: Button.Green } Button { plain: "Off"; interactable: false } Spinner {} }
        ProgressBar { value: 0.4 }
        TextBox { width: parent.width; height: 80 }
    }

    footer: Button { objectName: "play"; anchors.centerIn: parent; width: 260; height: 64; tone: Button.Gold; plain: "Gioca"; fontSize: 26 }
}
