import QtQuick
import Kit

Sheet {
    component LanguageRow: ListRow {
        id: row

        property alias flag: picture.name

        height: 80

        Picture { id: picture; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 42 }

        Label {
            x: 96
            height: parent.height
            key: "Language_" + row.objectName
            font { pixelSize: Theme.large; bold: true }
        }

        Badge {
            visible: row.selected
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            color: Theme.felt
            icon: "check"
        }
    }

    titleKey: "Settings_Language"

    LanguageRow { objectName: "English"; flag: "flags/en" }
    LanguageRow { objectName: "Italian"; flag: "flags/it" }
    LanguageRow { objectName: "Spanish"; flag: "flags/es" }

    Button {
        objectName: "done"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        tone: Button.Gold
        key: "OK"
        route: "Navigation/Back"
    }
}
