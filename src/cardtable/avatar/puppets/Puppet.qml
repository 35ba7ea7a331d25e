import QtQuick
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

    implicitWidth: 200
    implicitHeight: 200
}
