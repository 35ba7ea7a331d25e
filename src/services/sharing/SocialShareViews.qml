import QtQuick
import Kit
import "../../ui/player"

Item {
    width: 540
    height: 540

    ShareCard {
        id: gameWin
        objectName: "gameWin"

        property string character

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Picture { width: 220; height: 220; name: "result/win" }
            Picture { y: 24; width: 180; height: 180; visible: gameWin.character !== ""; name: gameWin.character }
        }

        Title {
            objectName: "score"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            light: true
            color: Theme.goldLight
            font { family: Theme.textFont; pixelSize: 72; weight: Font.Black }
        }
    }

    ShareCard {
        objectName: "levelUp"
        headlineKey: "Message_LevelUp"
        footerKey: "Message_SocialShare_PlayWithMe"

        Picture { anchors.centerIn: parent; width: 300; height: 300; name: "result/level_up" }

        Title {
            objectName: "newLevel"
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            light: true
            font { family: Theme.textFont; pixelSize: 76; weight: Font.Black }
        }
    }

    ShareCard {
        objectName: "newFrame"
        headlineKey: "Message_NewFrame"
        footerKey: "Message_SocialShare_PlayWithMe"

        FramedAvatar { objectName: "portrait"; anchors.centerIn: parent; width: 260 }
    }

    ShareCard {
        objectName: "fortuneCookie"
        headlineKey: "Message_SocialShare_Cookie"
        footerKey: "Message_SocialShare_PlayWithMe"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: 170; name: "cookie/whole" }

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            width: 480
            height: 133
            name: "cookie/slip"

            Title {
                objectName: "cookieMessage"
                anchors { fill: parent; margins: 20; leftMargin: 44; rightMargin: 44 }
            }
        }
    }
}
