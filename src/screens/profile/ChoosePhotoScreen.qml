import QtQuick

PortraitChooser {
    titleKey: "Photo_Title"
    columns: 4
}
