import QtQuick

// The title of a page or popup, on a ribbon.
Item {
    id: ribbon

    property alias key: label.key
    property alias markup: label.markup
    property alias plain: label.plain
    readonly property alias caption: label.caption
    property real maximumWidth: 420

    implicitWidth: Math.min(maximumWidth, Math.max(280, label.implicitWidth + 128))
    implicitHeight: 64

    Picture {
        anchors.fill: parent
        name: "kit/ribbon"
        fill: Picture.Stretch
        caps: 0.19
    }

    Title {
        id: label
        objectName: "ribbonText"
        anchors { fill: parent; leftMargin: 48; rightMargin: 48; topMargin: 4; bottomMargin: 14 }
        light: true
        font.pixelSize: 24
        wrapMode: Text.NoWrap
    }
}
