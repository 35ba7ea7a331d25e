import QtQuick
import Kit
import "../effects"

Item {
    id: cookie

    property bool cracked: false
    property real apart: cracked ? 1 : 0

    anchors.centerIn: parent
    width: 400
    height: 260
    scale: Math.min(1.08, parent.height / height)

    Behavior on apart { NumberAnimation { duration: 600; easing.type: Easing.OutBack } }

    Repeater {
        model: cookie.cracked ? ["left", "right"] : []

        Picture {
            readonly property int side: index ? 1 : -1

            x: 90 + side * 50 * cookie.apart
            y: -36 * cookie.apart
            width: 220
            height: 220
            name: "cookie/" + modelData
            rotation: side * -18 * cookie.apart
        }
    }

    Pop {
        y: 140
        width: 400
        height: 112
        shown: cookie.cracked
        delay: 200

        Picture { anchors.fill: parent; name: "cookie/slip" }

        Title {
            objectName: "cookieMessage"
            anchors { fill: parent; leftMargin: 44; rightMargin: 44; topMargin: 18; bottomMargin: 22 }
            font.pixelSize: 20
        }
    }

    Pressable {
        id: whole
        objectName: "cookie"
        anchors.fill: parent
        visible: !cookie.cracked

        Picture {
            x: 90
            width: 220
            height: 220
            name: "cookie/whole"

            Lively { id: shaking; active: whole.visible }

            SequentialAnimation on rotation {
                running: shaking.running
                alwaysRunToEnd: true
                loops: Animation.Infinite

                NumberAnimation { to: -7; duration: 90 }
                NumberAnimation { to: 7; duration: 150 }
                NumberAnimation { to: 0; duration: 110 }
                PauseAnimation { duration: 900 }
            }
        }

        Box { y: 212; width: 400; height: 40; radius: 20; color: Theme.shade }

        Hint {
            objectName: "cookieHint"
            x: 20
            y: 212
            width: 360
            height: 40
            key: "Cookie_Open"
        }
    }
}
