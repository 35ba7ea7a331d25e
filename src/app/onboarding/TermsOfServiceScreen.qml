import QtQuick
import Kit

View {
    id: view

    backdrop: "backdrops/osteria"

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (sheet.y - 40 - height) / 2
        width: 380
        height: 209
        name: "logo/fenwaldo"
    }

    Panel {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height - height - Math.max(24, (view.height - 760) / 3) + (1 - view.eased) * 24
        width: view.columnWidth
        height: column.y + column.height + Theme.margin

        Ribbon {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            key: "Terms_Title"
        }

        Column {
            id: column
            x: 24
            y: 52
            width: parent.width - 48
            spacing: Theme.gap

            Title { objectName: "greeting"; width: parent.width; font.pixelSize: 22 }
            Label {
                objectName: "message"
                width: parent.width
                bottomPadding: Theme.gap
                key: "Terms_Message"
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
            ListRow { objectName: "terms"; icon: "description"; key: "Terms_Read"; chevron: true }
            ListRow { objectName: "privacy"; icon: "lock"; key: "Terms_ReadPrivacy"; chevron: true }
            // Room for the cap that shows Enter on the button's top edge.
            Item { width: 1; height: Math.max(0, Theme.keyCapRoom + Theme.gap - 2 * column.spacing) }
            Button {
                objectName: "accept"
                width: parent.width
                tone: Button.Gold
                key: "Terms_Accept"
                route: "UI/Onboarding"
            }
            Link { objectName: "refuse"; anchors.horizontalCenter: parent.horizontalCenter; key: "Terms_Refuse" }
        }
    }
}
