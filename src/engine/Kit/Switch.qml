import QtQuick

Pressable {
    id: toggle

    property bool checked: false
    /// False makes the knob jump.
    property bool slides: true

    signal toggled(bool on)

    implicitWidth: 60
    opacity: interactable ? 1 : 0.5
    onClicked: {
        checked = !checked
        toggled(checked)
    }

    Box {
        anchors.centerIn: parent
        width: 56
        height: 30
        radius: 15
        color: toggle.checked ? Theme.felt : "#A8977A"
        border { width: 1; color: toggle.checked ? Theme.feltDark : Theme.inkSoft }

        Box {
            x: toggle.checked ? 29 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.parchmentLight

            Behavior on x {
                enabled: toggle.slides

                NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
            }
        }
    }
}
