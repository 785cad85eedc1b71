// One section's puzzle. Its pieces are "PuzzleItem0" and so on, row by row.
import QtQuick
import Kit

Item {
    id: page

    property int columns
    property int rows
    property int pieceWidth
    readonly property int pieceHeight: Math.round(pieceWidth * 148 / 102)  // the shape of a card

    anchors.centerIn: parent
    width: columns * pieceWidth
    height: rows * pieceHeight
    visible: false

    Box { anchors { fill: parent; margins: -9 } radius: 14; color: Theme.navy; border { width: 3; color: Theme.gold } }
    Repeater {
        model: page.columns * page.rows

        Item {
            id: piece
            required property int index
            readonly property int column: index % page.columns
            readonly property int row: Math.floor(index / page.columns)

            objectName: "PuzzleItem" + index
            x: column * width
            y: row * height
            width: page.pieceWidth
            height: page.pieceHeight

            Box {
                objectName: "ImgBack"
                anchors { fill: parent; margins: 2 }
                radius: 9
                border { width: 2; color: Theme.light }
                gradient: Gradient {
                    GradientStop { position: 0; color: button.pressed ? "#1D4AA3" : "#3A7BE0" }
                    GradientStop { position: 1; color: "#1D4AA3" }
                }

                // Built only for the page in view, so that the panel opens without a stall.
                Loader {
                    anchors.fill: parent
                    active: page.visible
                    sourceComponent: Item {
                        Box { anchors { fill: parent; margins: 9 } radius: 6; color: "transparent"; border { width: 2; color: "#66FFFFFF" } }
                        Icon { anchors.centerIn: parent; width: parent.width * 0.72; sprite: "ic_puzzle"; tint: Theme.light; opacity: 0.14 }
                        Label { anchors.fill: parent; text: piece.index + 1; size: page.pieceWidth * 0.42; bold: true; color: Theme.light }
                    }
                }
            }
            Item {
                objectName: "ObjFront"
                anchors.fill: parent
                visible: false

                Picture {
                    objectName: "ImgTar"
                    anchors.fill: parent
                    fillMode: Picture.Stretch
                    region: Qt.rect(piece.column / page.columns, piece.row / page.rows, 1 / page.columns, 1 / page.rows)
                }
                Rectangle { objectName: "ImgEdge"; anchors.fill: parent; visible: false; color: "transparent"; border { width: 4; color: Theme.gold } }
            }
            PointerArea { id: button; objectName: "CardBtn"; anchors.fill: parent }
        }
    }
}
