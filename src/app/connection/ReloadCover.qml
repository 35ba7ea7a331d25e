import QtQuick
import Kit

View {
    reveal: 1

    Spinner { anchors.centerIn: parent }
}
