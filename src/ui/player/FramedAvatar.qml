import QtQuick
import Kit

// Anyone's picture in a frame. Give it a width.
Item {
    property alias avatar: picture.name
    property alias frame: ring.name

    width: 96
    height: width

    Picture {
        id: picture
        objectName: "avatarImage"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: width
        name: "Avatar/placeholder_256x256"
        fill: Picture.Crop
        radius: width / 2
    }

    Picture {
        id: ring
        objectName: "frameImage"
        anchors.fill: parent
        name: "frames/frame_1"
    }
}
