import QtQuick
import Kit
import "../../cardtable/avatar/puppets"

// The old master, who shows new players round. His lips move while `talking`.
Puppet {
    id: guide

    property bool talking: false
    property bool celebrating: false
    property bool waving: true
    property int syllable: 0

    character: "premium1"
    reaction: celebrating ? "Victory" : "Idle"
    idleVariant: waving ? 5 : 0
    speaking: talking
    expression: celebrating ? "laughing" : "pleased"
    mouth: "aeomiaulem"[syllable]
    ledge: false

    NumberAnimation on syllable {
        running: guide.talking && guide.visible
        from: 0
        to: 9
        duration: 1100
        loops: Animation.Infinite
    }
}
