import QtQuick
import Kit
import "../effects"

Page {
    id: page

    property bool collected: false

    backdrop: "backdrops/osteria"
    titleKey: "DailyPrize_Title"
    footerHeight: 72
    footer: Button {
        objectName: "collect"
        anchors.centerIn: parent
        width: 280
        height: 64
        tone: Button.Gold
        fontSize: 24
        key: "Reward_Collect"
    }

    Label {
        id: hint
        objectName: "hint"
        width: parent.width
        height: 40
        key: "DailyPrize_Hint"
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    // Two rows of three days, and the last day across the third.
    Flow {
        id: days
        anchors { fill: parent; topMargin: hint.height + Theme.gap }
        spacing: Theme.gap

        Repeater {
            model: 7

            CalendarUnit {
                objectName: "day" + index
                width: index === 6 ? days.width : Math.floor((days.width - 2 * days.spacing) / 3)
                height: (days.height - 2 * days.spacing) / 3
            }
        }
    }

    Confetti {
        parent: page
        falling: page.collected
    }
}
