import QtQuick
import Kit
import "../../ui/player"

Row {
    id: row

    property string name
    property string points
    property int position: 0
    property string suit
    readonly property string medal: ["gold", "silver", "bronze"][position - 1] ?? ""

    spacing: Theme.gap

    Label { width: 32; height: 56; plain: row.position }
    FramedAvatar { width: 56 }
    Picture { objectName: "badge"; width: 32; height: 56; name: row.medal ? "icons/medal_" + row.medal : "" }
    Label { width: 120; height: 56; plain: row.name }
    Label { width: 56; height: 56; plain: row.points }
    Picture { objectName: "icon"; width: 32; height: 56; name: row.suit ? "cards/" + row.suit + "1" : "" }
}
