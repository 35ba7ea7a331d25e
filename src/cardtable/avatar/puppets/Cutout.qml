import QtQuick
import Kit

// One layer of a puppet, at its place on the stage.
Picture {
    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
