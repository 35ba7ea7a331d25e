import QtQuick
import Kit

// The recent, favourite or blocked players. Each tab is a view of its own.
Page {
    id: page

    property string tab: "Opponent"

    component ListTab: Tab {
        width: (parent.width - 2 * parent.spacing) / 3
        selected: route === "UI/" + page.tab
    }

    titleKey: "Social_Players"

    Row {
        id: tabs
        width: parent.width
        spacing: Theme.gap

        ListTab { objectName: "recentTab"; route: "UI/Opponent"; key: "Social_Recent" }
        ListTab { objectName: "favouriteTab"; route: "UI/Favourite"; key: "Social_Friends" }
        ListTab { objectName: "blockedTab"; route: "UI/Blocked"; key: "Social_Blocked" }
    }
    ScrollList {
        objectName: "players"
        anchors { top: tabs.bottom; topMargin: 12; bottom: places.top; bottomMargin: Theme.gap }
        width: parent.width
        emptyKey: "Social_Empty" + page.tab
        emptyIcon: ({ Opponent: "history", Favourite: "star", Blocked: "block" })[page.tab]
    }
    FreePlaces {
        id: places
    }
}
