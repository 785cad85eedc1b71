// The yardstick of the celebration: the game's board, and 52 of its card backs at the size at which the celebration
// shows them, riding a closed path at constant speed as the cards ride a figure. Qt's own Image items draw it, each
// picture scaled once to its size on screen, as the game's are. `phase` goes from 0 to 1 once around the path; with
// `runs` set, an animation moves it by the clock.
#pragma once

namespace solitaire::bench {

// %1 and %2 are the files of the board and the card back; %3 and %4 the window's width and height.
inline constexpr const char* BARE_CELEBRATION = R"(
import QtQuick
Window {
    id: scene
    property real phase
    property bool runs
    readonly property real cardScale: height / 1334 * 0.8
    width: %3; height: %4; visible: true
    NumberAnimation on phase { running: scene.runs; from: 0; to: 1; duration: 6300; loops: Animation.Infinite }
    Image { anchors.fill: parent; sourceSize: Qt.size(width, height); source: "file:%1" }
    Repeater {
        model: 52
        Image {
            readonly property real turn: 2 * Math.PI * (scene.phase + index / 52)
            width: 102 * scene.cardScale; height: 148 * scene.cardScale
            x: scene.width / 2 + scene.width * 0.025 * 16 * Math.pow(Math.sin(turn), 3) - width / 2
            y: scene.height * 0.42 - scene.width * 0.025 * (13 * Math.cos(turn) - 5 * Math.cos(2 * turn)
                                                            - 2 * Math.cos(3 * turn) - Math.cos(4 * turn)) - height / 2
            sourceSize: Qt.size(width, height); source: "file:%2"
        }
    }
})";

}  // namespace solitaire::bench
