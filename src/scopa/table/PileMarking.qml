import QtQuick
import Kit

// The outline on the felt where a side's captures go. The broom says what the chip beside it counts.
Box {
    width: 108
    height: 180
    radius: 12
    color: "#26000000"
    border { width: 3; color: "#59F6EBD2" }

    Picture {
        anchors.centerIn: parent
        width: 80
        height: 80
        name: "icons/broom"
        opacity: 0.55
    }
}
