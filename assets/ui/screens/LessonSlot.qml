// The outline of a lesson's pile, which shows while the pile is empty.
import QtQuick
import Kit

Box {
    property int kind: 0  // a Lesson::PileKind

    width: 98
    height: 144
    radius: 9
    color: "#1A000000"
    border { width: 2; color: "#59FFFFFF" }

    Label { anchors.fill: parent; text: ["A", "K", "", ""][parent.kind]; size: 56; bold: true; color: "#66FFFFFF" }
}
