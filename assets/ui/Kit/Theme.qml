// The colours, type sizes and measures that every template shares.
pragma Singleton
import QtQuick

QtObject {
    readonly property color sheet: "#FBF8F1"
    readonly property color card: "#FFFFFF"       // a raised row or tile on the sheet
    readonly property color well: "#EFEADD"       // a sunken area on the sheet
    readonly property color line: "#E0DACB"
    readonly property color navy: "#10264E"
    readonly property color text: navy
    readonly property color secondary: "#5B6783"
    readonly property color light: "#FFFFFF"
    readonly property color green: "#1E8E4E"
    readonly property color blue: "#2469D6"
    readonly property color disabled: "#B4BAC6"
    readonly property color gold: "#F5B82E"
    readonly property color red: "#C8202F"
    readonly property color backdrop: "#99000000"
    readonly property color stage: "#F5050B18"    // behind rewards, which stand on no sheet

    readonly property string fontFamily: host.fontFamily
    readonly property int titleSize: 40
    readonly property int bodySize: 30
    readonly property int captionSize: 24
    readonly property int smallestSize: 20

    readonly property int canvasWidth: 750
    readonly property int canvasHeight: 1334
    readonly property int sheetRadius: 28
    // The play screen's strip of readings along the top of the window. A sheet starts below it, by a small gap, where
    // the window leaves it room, so that no reading peeks out half covered.
    readonly property int stripHeight: 110
    readonly property int belowStrip: stripHeight + 8
    // How far down a sheet of this height, centred in a box of that one and moved by `offset`, goes instead so that
    // it clears the strip. It never goes so far that its foot leaves the box.
    function clearOfStrip(offset, sheetHeight, boxHeight) {
        const centredTop = (boxHeight - sheetHeight) / 2
        return Math.max(offset, Math.min(belowStrip - centredTop, centredTop))
    }
    readonly property size mrec: Qt.size(576, 400)  // the box of an MRec, which shows in the middle of the screen
    readonly property int padding: 32
    readonly property int buttonHeight: 88
    readonly property int touchSize: 72
}
