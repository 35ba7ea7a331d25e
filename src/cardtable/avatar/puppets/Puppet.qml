import QtQuick
import Kit
import "Acting.js" as Acting

// An opponent from the waist up, leaning on the item's bottom edge. The figure is the largest square that fits.
Item {
    id: puppet

    // The table whose character this is: "premium1" to "premium3". Empty shows nobody.
    property string character
    // The name of a reaction, or "Idle".
    property string reaction: "Idle"
    property int variant: 0
    // 0 to 4 are everyday idles; 5 follows a victory and 6 a defeat.
    property int idleVariant: 0
    // While true, the face is `expression` and the mouth is `mouth`, whatever the reaction.
    property bool speaking: false
    property string expression
    // A shape of the character's vocabulary; empty closes the lips.
    property string mouth
    // Shown in a speech bubble while not empty.
    property string caption
    // What stands behind the figure: 0 its chair, 1 the end-of-match halo, -1 nothing.
    property int backgroundGroup: 0
    // Lowers the glass dome that silences the character.
    property bool underGlass: false
    // Shows only a dark outline, for a table that is still locked.
    property bool silhouette: false
    // False holds the figure still.
    property bool playing: true

    // The edge of the table, for a scene that has none of its own.
    property bool ledge: true

    readonly property var act: speaking ? Acting.speaking(expression)
                                        : Acting.reacting(reaction, reaction === "Idle" ? idleVariant : variant)
    readonly property real stageScale: Math.min(width, height) / 600

    // It breathes and blinks for a while after it shows, acts, speaks or the player stirs, then sits still.
    Lively { id: lively; active: puppet.visible && puppet.playing && puppet.character !== "" }

    onReactionChanged: lively.wake()
    onVariantChanged: lively.wake()
    onIdleVariantChanged: lively.wake()
    onSpeakingChanged: lively.wake()
    onMouthChanged: lively.wake()

    implicitWidth: 200
    implicitHeight: 200

    // The drawings share one stage of 600 x 600.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 600
        height: 600
        scale: puppet.stageScale
        transformOrigin: Item.Bottom
        active: puppet.visible && puppet.character !== ""
        sourceComponent: puppet.silhouette ? outline : scene
    }

    SpeechBubble {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 0.12 * Math.min(parent.width, parent.height)
        widest: Math.max(160, parent.width)
        text: puppet.caption
    }

    Component {
        id: outline

        Picture { name: `characters/${puppet.character}/silhouette`; detail: puppet.stageScale }
    }

    Component {
        id: scene

        Item {
            Cutout {
                name: "characters/halo"
                area: Qt.rect(0, 0, 600, 600)
                visible: puppet.backgroundGroup === 1
            }
            Cutout {
                name: `characters/${puppet.character}/seat`
                area: Qt.rect(40, 140, 520, 460)
                visible: puppet.backgroundGroup === 0
            }
            Figure {
                objectName: "figure"
                character: puppet.character
                face: puppet.act.face
                gesture: puppet.act.gesture
                mouth: puppet.speaking ? puppet.mouth || "m" : face.mouth
                ledge: puppet.ledge
                alive: lively.running
            }
            Cutout {
                name: "characters/glass"
                area: Qt.rect(0, (opacity - 1) * 160, 600, 600)
                opacity: puppet.underGlass ? 1 : 0
                visible: opacity > 0

                Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
            }
        }
    }
}
