// Plays a Clip again and again with a rest in between, while `running`.
import QtQuick

Timer {
    required property Clip clip
    property real repeatDelay: 1

    interval: (clip.length + repeatDelay) * 1000
    repeat: true
    triggeredOnStart: true
    onTriggered: clip.restart()
}
