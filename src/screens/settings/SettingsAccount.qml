import QtQuick
import Kit
import "../profile"

Sheet {
    titleKey: "Settings_Account"

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88; name: "icons/online" }

    Column {
        objectName: "accountButtons"
        width: parent.width
        spacing: 12

        Label {
            objectName: "status"
            width: parent.width
            maximumLineCount: 4
            bottomPadding: 4
            lineHeight: 1.1
            horizontalAlignment: Text.AlignHCenter
        }

        Button { objectName: "facebook"; width: parent.width; tone: Button.Gold; key: "Account_ConnectFacebook" }
        Button { objectName: "apple"; width: parent.width; key: "Account_ConnectApple" }
        Button { objectName: "logout"; width: parent.width; icon: "exit_to_app"; key: "Account_Logout" }
    }

    Heading { key: "Account_Data" }
    ListRow { objectName: "consent"; icon: "verified_user"; key: "Account_Consent"; chevron: true }
    Button { objectName: "delete"; width: parent.width; tone: Button.Danger; icon: "delete"; key: "Account_Delete" }
}
