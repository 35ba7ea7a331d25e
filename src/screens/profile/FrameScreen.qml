import QtQuick

PortraitChooser {
    titleKey: "Frame_Title"
    columns: 3
    captioned: true
}
