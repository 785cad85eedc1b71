// A canned animation that the code plays by its objectName. Its children run side by side.
// Use NumberAnimation and its kin, never Animators, which do not follow the engine's clock.
import QtQuick

ParallelAnimation {
    id: clip

    property real length

    Component.onCompleted: length = millisecondsOf(clip) / 1000

    function millisecondsOf(animation) {
        if (animation.animations === undefined)
            return animation.duration ?? 0
        let total = 0
        for (let i = 0; i < animation.animations.length; ++i) {
            const child = animation.animations[i]
            const length = millisecondsOf(child) * Math.max(1, child.loops)
            total = animation instanceof SequentialAnimation ? total + length : Math.max(total, length)
        }
        return total
    }
}
