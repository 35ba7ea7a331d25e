import QtQuick

// An arm of two bones: the upper arm is drawn behind the body and the forearm in front of it.
Item {
    id: arm

    required property string folder
    required property var pose
    // The item that holds the upper arm.
    required property Item behind
    property bool mirrored
    property real pulse

    readonly property point shoulder: Qt.point(200, 432)
    readonly property real upperLength: 135
    property real elbowX: 300 - pose.out
    property real elbowY: pose.down
    property real angle: pose.angle

    Behavior on elbowX { Glide {} }
    Behavior on elbowY { Glide {} }
    Behavior on angle { Glide {} }

    transform: Scale { origin.x: 300; xScale: arm.mirrored ? -1 : 1 }

    Cutout {
        id: upper

        readonly property real across: arm.shoulder.x - arm.elbowX
        readonly property real down: arm.elbowY - arm.shoulder.y

        parent: arm.behind
        name: arm.folder + "upper_arm"
        area: Qt.rect(arm.shoulder.x - 50, arm.shoulder.y - 50, 100, 230)
        transform: [
            Scale { origin.y: 50; yScale: Math.hypot(upper.across, upper.down) / arm.upperLength },
            Rotation { origin.x: 50; origin.y: 50; angle: Math.atan2(upper.across, upper.down) * 180 / Math.PI },
            Scale { origin.x: 300 - upper.x; xScale: arm.mirrored ? -1 : 1 }
        ]
    }

    Cutout {
        name: arm.folder + "arm_" + arm.pose.hand
        area: Qt.rect(arm.elbowX - 70, arm.elbowY - 245, 140, 295)
        transform: Rotation { origin.x: 70; origin.y: 245; angle: arm.angle + arm.pose.swing * arm.pulse }
    }
}
