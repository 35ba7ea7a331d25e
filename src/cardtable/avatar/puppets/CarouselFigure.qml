import QtQuick
import Kit

// A table of the home page's carousel: its alcove and, at a premium table, the character who waits there.
Item {
    id: figure

    // "free", or "premium1" to "premium3".
    property string table: "free"
    // The character comes forward and moves only while its table is open.
    property bool open
    property bool locked
    // Which of the character's `carouselAnimations` plays while the table is open.
    property int animation: 0

    // Greetings first: the idles that suit a match are too quiet to invite anyone.
    readonly property var repertoire: [["Idle", 5], ["Min10Taken", 0], ["Idle", 1], ["Min10Taken", 1], ["Idle", 2]]
    readonly property var turn: open ? repertoire[Math.max(0, animation) % repertoire.length] : ["Idle", 0]

    implicitWidth: 320
    implicitHeight: 320

    Picture {
        id: alcove

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        name: "carousel/" + figure.table

        Puppet {
            readonly property real tableEdge: 467 / 640

            anchors.horizontalCenter: parent.horizontalCenter
            y: alcove.height * tableEdge - height
            width: alcove.width * 0.72
            height: width
            scale: figure.open ? 1 : 0.88
            transformOrigin: Item.Bottom
            character: figure.table === "free" ? "" : figure.table
            reaction: figure.turn[0]
            variant: figure.turn[1]
            idleVariant: figure.turn[1]
            backgroundGroup: -1
            ledge: false
            silhouette: figure.locked
            playing: figure.open

            Behavior on scale { Glide {} }
        }
    }
}
