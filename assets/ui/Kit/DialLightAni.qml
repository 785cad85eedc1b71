// Its first two children take turns, a second each, like fairground lights.
import QtQuick

Item {
    id: lights

    property bool yellowFirst: false
    property bool nowYellow: yellowFirst

    Binding { target: lights.children[0]; property: "visible"; value: !lights.nowYellow }
    Binding { target: lights.children[1]; property: "visible"; value: lights.nowYellow }
    Timer { running: lights.visible; repeat: true; triggeredOnStart: true; onTriggered: lights.nowYellow = !lights.nowYellow }
}
