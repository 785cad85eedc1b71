// A text of the analytics check. The bright green of a pass cannot be read on paper, so it brings a dark ground.
import QtQuick
import Kit

Label {
    Box { z: -1; anchors.fill: parent; visible: parent.color.g > 0.9; radius: height / 4; color: Theme.navy }
}
