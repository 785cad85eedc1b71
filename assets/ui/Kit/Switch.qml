// An on/off switch. The code sets `checked`, by hand or through Toggle.
import QtQuick

PointerArea {
    id: control

    property bool checked: false

    width: 104
    height: Theme.touchSize

    Box {
        anchors.centerIn: parent
        width: 92
        height: 52
        radius: height / 2
        color: control.checked ? Theme.green : Theme.disabled

        Box {
            x: control.checked ? parent.width - width - y : y
            y: 5
            width: 42
            height: width
            radius: width / 2

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
