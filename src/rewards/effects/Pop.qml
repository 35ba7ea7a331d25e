import QtQuick

// Springs up around its centre `delay` milliseconds after `shown` turns true.
Item {
    id: pop

    property bool shown: false
    property int delay: 0

    scale: 0
    visible: scale > 0
    states: State {
        name: "shown"
        when: pop.shown

        PropertyChanges { target: pop; scale: 1 }
    }
    transitions: Transition {
        to: "shown"

        SequentialAnimation {
            PauseAnimation { duration: pop.delay }
            NumberAnimation { property: "scale"; duration: 420; easing.type: Easing.OutBack }
        }
    }
}
