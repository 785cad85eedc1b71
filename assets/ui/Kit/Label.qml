// Every text. Given a box, it wraps and then shrinks to fit; given only a width, it grows downwards.
import QtQuick

Text {
    property int size: Theme.bodySize
    property bool bold: false
    property bool styled: false  // only the game's own texts may carry markup

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    textFormat: styled ? Text.StyledText : Text.PlainText
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    maximumLineCount: 1000  // with no limit at all, a label that has no height shrinks instead of wrapping
    minimumPixelSize: Theme.smallestSize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
