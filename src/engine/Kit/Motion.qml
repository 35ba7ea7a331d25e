import QtQuick

// Animations that C++ starts. List them in `animations`, each with an objectName; one may call fire("name") on its
// way. For a plain there-and-back, bind to `progress` instead.
Item {
    id: motion

    property list<Animation> animations
    property real progress: 0
    property int duration: Theme.arrive

    signal fired(string name)

    function fire(name) {
        fired(name)
    }

    function trigger(name) {
        for (let i = 0; i < animations.length; ++i) {
            if (animations[i].objectName === name)
                return animations[i].restart()
        }
        throw new Error("no animation is named " + name)
    }

    function stopAll() {
        for (let i = 0; i < animations.length; ++i)
            animations[i].stop()
        run.stop()
    }

    function play(reverse) {
        run.stop()
        run.from = reverse ? 1 : 0
        run.to = reverse ? 0 : 1
        progress = run.from
        run.start()
    }

    function rewind() {
        run.stop()
        progress = 0
    }

    Component.onCompleted: {
        for (let i = 0; i < animations.length; ++i) {
            const animation = animations[i]
            // One that is still running when its view is destroyed finishes after this item has gone.
            animation.finished.connect(() => motion?.fired(animation.objectName))
        }
    }

    NumberAnimation {
        id: run
        target: motion
        property: "progress"
        duration: motion.duration
        onFinished: motion.fired(to === 1 ? "played" : "reversed")
    }
}
