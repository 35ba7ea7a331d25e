import QtQuick
import Kit

// One layer of a puppet, at its place on the stage.
Picture {
    property rect area

    objectName: "cutout"
    x: area.x
    y: area.y
    width: area.width
    height: area.height
    // Drawn at the size it is shown, which is sharper and cheaper than shrinking it on every frame.
    detail: {
        let stage = parent
        while (stage && stage.stageScale === undefined)
            stage = stage.parent
        return stage ? stage.stageScale : 1
    }
}
