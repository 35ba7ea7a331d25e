import QtQuick

// What Field and TextBox share: the frame, the placeholder, and the signals that C++ listens to.
Box {
    id: frame

    required property Item editor
    property string placeholderKey
    property int maximumLength: 200
    property bool invalid: false
    readonly property string text: editor.text
    readonly property string caption: text
    readonly property bool isControl: true
    property bool writing: false

    /// The player changed the text.
    signal edited(string text)
    signal accepted

    function setText(value) {
        writing = true
        editor.text = value
        writing = false
    }

    function takeFocus() {
        editor.forceActiveFocus()
    }

    implicitWidth: 240
    radius: 12
    color: "white"
    border.width: editor.activeFocus || invalid ? 2 : 1
    border.color: invalid ? Theme.terracotta : editor.activeFocus ? Theme.goldLip : Theme.parchmentEdge
    onTextChanged: if (!writing) edited(text)
    onVisibleChanged: if (!visible) editor.focus = false

    MouseArea {
        anchors.fill: parent
        onPressed: frame.takeFocus()
    }

    Label {
        visible: !frame.text
        x: 12
        width: parent.width - 24
        height: 48
        key: frame.placeholderKey
        color: "#7A6A55"
    }
}
