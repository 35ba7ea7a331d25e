import QtQuick

Box {
    id: bar

    /// From 0 to 1.
    property real value: 0

    implicitWidth: 240
    implicitHeight: 20
    radius: height / 2
    color: Theme.walnutEdge
    border { width: 1; color: Theme.walnutLight }

    Box {
        visible: bar.value > 0
        x: 3
        y: 3
        height: bar.height - 6
        width: Math.max(height, (bar.width - 6) * Math.min(bar.value, 1))
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }
    }
}
