import QtQuick
import Kit

Box {
    property alias amount: label.plain

    width: 196
    height: 44
    radius: 10
    color: Theme.walnutLight
    border { width: 1; color: "#60000000" }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { name: "icons/coin"; width: 30; height: 30 }

        Label {
            id: label
            objectName: "amount"
            height: 30
            color: "white"
            font { pixelSize: 24; weight: Font.Black }
        }
    }
}
