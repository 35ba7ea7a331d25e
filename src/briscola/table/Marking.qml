import QtQuick
import Kit

// The outline on the felt where the deck or a pile lies.
Box {
    width: 108
    height: 180
    radius: 10
    color: "#26000000"
    border { width: 3; color: "#4DF6EBD2" }
}
