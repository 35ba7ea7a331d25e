import QtQuick

Pressable {
    id: toggle

    property bool checked: false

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

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
