import QtQuick
import Kit
import "puppets"

// The opponent's character with the button that silences it.
Item {
    id: avatar

    // Fills its parent, instead of having the size of a seat at the table.
    property bool inView: false
    property bool muted: false
    property bool hasMuteButton: true
    property bool hasGlass: true

    width: inView && parent ? parent.width : 180
    height: inView && parent ? parent.height : 180

    Puppet {
        objectName: "puppet"
        anchors.fill: parent
        underGlass: avatar.muted && avatar.hasGlass
    }

    Pressable {
        objectName: "mute"
        x: parent.width - 14
        y: parent.height - height - 20
        visible: avatar.hasMuteButton

        Box {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            scale: parent.pressed ? 0.9 : 1
            color: avatar.muted ? Theme.terracotta : Theme.shade
            border.color: "#80F2B632"

            Icon {
                anchors.centerIn: parent
                name: avatar.muted ? "volume_off" : "volume_up"
                size: 20
                color: Theme.parchment
            }
        }
    }
}
