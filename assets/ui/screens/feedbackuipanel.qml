// The banner of rule tips. It lies just above the play screen's lowest controls, in the band that the columns reach
// last, so that it hides no control and, while the columns are short, no card.
import QtQuick
import Kit

Item {
    id: banner

    property int page: 1

    // What each page shows, bottom card first: a rank and whether it is red, or nothing for an empty pile.
    readonly property var examples: [[[8, false], [7, true]], [[9, true], [8, false], [7, true]], [[], [1, true]], [[], [13, false]]]

    // The top of the highest of those controls, in canvas pixels below the middle of the window; the code sets it.
    property real controlsTop: 333
    readonly property int gap: 12

    anchors.fill: parent

    PointerArea {
        objectName: "bg"
        anchors { centerIn: parent; verticalCenterOffset: banner.controlsTop - banner.gap - height / 2 }
        width: 718
        height: 256

        Box { anchors.fill: parent; radius: Theme.sheetRadius; color: Theme.sheet; border { width: 3; color: Theme.gold } }
        Box {
            x: 20
            y: 20
            width: 132
            height: 144
            radius: 16
            color: "#17663F"

            Column {
                anchors.centerIn: parent
                spacing: -56

                Repeater {
                    model: banner.examples[banner.page - 1]

                    Box {
                        id: card
                        required property var modelData
                        readonly property bool isEmpty: modelData.length === 0
                        readonly property string suit: modelData[1] ? "hearts" : "spade"
                        readonly property color ink: modelData[1] ? Theme.red : "#1B1F2A"

                        width: 64
                        height: 80
                        radius: 7
                        color: isEmpty ? "transparent" : Theme.card
                        border { width: isEmpty ? 2 : 1; color: isEmpty ? "#80FFFFFF" : Theme.disabled }

                        Item {
                            visible: !card.isEmpty

                            Picture { x: 2; y: 2; width: 28; height: 22; sprite: "img_card01_number_" + (card.modelData[0] ?? 1); tint: card.ink }
                            Picture { x: 40; y: 3; width: 20; height: 20; sprite: "img_card01_rightpattern_" + card.suit }
                            Picture { x: 4; y: 22; width: 56; height: 56; sprite: "img_card01_mainpattern_" + card.suit }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "TextTitle"
            x: 172; y: 16; width: 430; height: 40
            horizontalAlignment: Text.AlignLeft
            size: 28
            bold: true
        }
        Label { objectName: "TextPages"; x: 626; y: 16; width: 72; height: 40; size: Theme.captionSize; color: Theme.secondary }
        Label { objectName: "TextDes"; x: 172; y: 56; width: 522; height: 108; horizontalAlignment: Text.AlignLeft; size: 27 }
        CheckBox { objectName: "CheckBoxButton"; x: 6; y: 172; width: 336; textColor: Theme.secondary }
        LinkButton { objectName: "ButtonClose"; x: 348; y: 172; width: 156 }
        StandardButton { objectName: "ButtonNext"; x: 512; y: 172; width: 186; height: Theme.touchSize; textSize: 26; btnType: StandardButton.Blue }
    }
}
