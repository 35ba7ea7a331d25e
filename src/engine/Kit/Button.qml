import QtQuick

// A raised button with a caption, a glyph or a small picture. A view has one gold button: its main action, unless it
// spends money.
Pressable {
    id: button

    enum Tone { Gold, Wood, Paper, Danger, Green }

    property int tone: Button.Wood
    property string icon
    property string art
    property int fontSize: Theme.large
    property real radius: Theme.radius

    // The face's top and bottom, the lip, and the caption.
    readonly property var paint: !interactable ? ["#CFC6B4", "#BDB39F", "#8C826F", "#4A4234"] : [
        [Theme.goldLight, Theme.gold, Theme.goldLip, Theme.ink],
        ["#805231", "#633C21", Theme.walnutEdge, Theme.parchmentLight],
        [Theme.parchmentLight, Theme.parchmentDark, "#A88B52", Theme.ink],
        ["#CF4E35", "#B93C25", Theme.terracottaLip, "white"],
        ["#22865A", Theme.felt, Theme.feltDark, "white"]
    ][tone]
    readonly property int lip: 4

    main: tone === Button.Gold && !spendsMoney
    ringRadius: radius

    implicitWidth: Math.max(128, label.implicitWidth + content.symbolRoom + 2 * Theme.margin)
    implicitHeight: 56

    Box {
        anchors { fill: parent; topMargin: button.lip }
        radius: button.radius
        color: button.paint[2]
    }

    Box {
        width: parent.width
        height: parent.height - button.lip
        y: button.pressed && button.interactable ? button.lip - 1 : 0
        radius: button.radius
        border { width: 1; color: button.paint[2] }
        gradient: Gradient {
            GradientStop { position: 0; color: button.paint[0] }
            GradientStop { position: 0.7; color: button.paint[1] }
        }

        Behavior on y { NumberAnimation { duration: Theme.quick } }

        Item {
            id: content

            readonly property int symbolSize: button.fontSize + (button.art ? 12 : 6)
            readonly property int symbolRoom: button.icon || button.art ? symbolSize + (button.caption ? Theme.gap : 0) : 0

            anchors.centerIn: parent
            width: symbolRoom + label.width
            height: parent.height

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: content.symbolSize
                color: button.paint[3]
            }

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                name: button.art
                grey: !button.interactable
                width: content.symbolSize
                height: width
            }

            Label {
                id: label
                x: content.symbolRoom
                width: Math.max(0, Math.min(Math.ceil(implicitWidth), button.width - content.symbolRoom - Theme.margin))
                height: parent.height
                key: button.key
                markup: button.markup
                plain: button.plain
                color: button.paint[3]
                font { pixelSize: button.fontSize; weight: Font.Black }
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
