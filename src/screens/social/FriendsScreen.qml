import QtQuick
import Kit
import "../../multiplayer/players"

Page {
    id: page

    property bool searchOpen: false

    titleKey: "Social_Friends"

    Field {
        id: field
        objectName: "searchField"
        width: parent.width - search.width - Theme.gap
        placeholderKey: "Friends_SearchHint"
        maximumLength: 40
    }
    Button {
        id: search
        objectName: "search"
        anchors.right: parent.right
        width: 64
        height: field.height
        tone: Button.Gold
        icon: "search"
        interactable: field.text.trim().length > 2
    }
    Item {
        visible: !page.searchOpen
        anchors { fill: parent; topMargin: field.height + 12 }

        Box {
            id: stake
            width: parent.width
            height: 64
            radius: 12
            color: Theme.walnut

            Label {
                x: Theme.margin
                y: 10
                key: "Friends_Stake"
                color: Theme.parchmentDark
                font.pixelSize: Theme.small
            }
            Label {
                objectName: "pay"
                x: Theme.margin
                y: 26
                height: 32
                color: Theme.parchmentLight
                font.bold: true
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 6

                Picture { width: 40; height: width; name: "icons/trophy" }
                Label { objectName: "win"; height: 40; font { pixelSize: Theme.large; weight: Font.Black } }
            }
        }
        ScrollList {
            objectName: "players"
            anchors { top: stake.bottom; topMargin: 12; bottom: places.top; bottomMargin: Theme.gap }
            width: parent.width
            emptyKey: "Friends_Empty"
            emptyIcon: "group_add"
        }
        FreePlaces {
            id: places
        }
    }
    Item {
        visible: page.searchOpen
        anchors { fill: parent; topMargin: field.height + 12 }
        opacity: page.searchOpen ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.arrive } }

        ScrollList {
            objectName: "results"
            anchors { fill: parent; bottomMargin: close.height + 12 }
            emptyKey: "Friends_NotFound"
            emptyIcon: "search"
        }
        Button {
            id: close
            objectName: "closeSearch"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            icon: "arrow_back"
            key: "Friends_BackToList"
            fontSize: 18
        }
    }
    PlayerMenu {
        objectName: "toolMenu"
        parent: page
        menuX: (page.width + page.columnWidth) / 2 - 324

        ListRow { objectName: "removeFriend"; height: 48; icon: "star_border"; key: "group_chat_remove" }
        ListRow { objectName: "blockFriend"; height: 48; icon: "block"; key: "group_chat_block" }
    }
}
