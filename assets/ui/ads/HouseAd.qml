// The root of every house ad. It covers the window and knows the topic whose `turn` it is.
import QtQuick

Item {
    property int turn: 0
    // Of a banner or an MRec: the plug-in's position code, and the same as fractions of the free room.
    property int position: 0
    readonly property point place: Qt.point([0.5, 0.5, 0.5, 0, 1, 0, 1, 0, 1][position], [1, 0.5, 0, 1, 1, 0.5, 0.5, 0, 0][position])

    readonly property var topic: topics[turn % topics.length]
    readonly property var topics: [
        { title: "Daily Challenge", line: "A new deal every day. Win it and earn a crown.",
          picture: "img_crown_big_2", light: "#2B62C9", dark: "#0E2150" },
        { title: "Make It Yours", line: "Spend your coins on new tables and cards.",
          picture: "img_gift", light: "#17898F", dark: "#08343F" },
        { title: "A Little Magic", line: "Out of moves? Magic brings up a card you need.",
          picture: "img_magic", light: "#7146C4", dark: "#241350" },
        { title: "Lift the Cup", line: "Win a whole month of daily challenges.",
          picture: "icon_cup_6_on", light: "#B03552", dark: "#440F26" }
    ]

    anchors.fill: parent
}
