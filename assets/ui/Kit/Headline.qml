// One line of golden, outlined lettering for rewards and victories. Other `colors` give other gradients.
import QtQuick

GradientText {
    property int size: 64

    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: Font.ExtraBold
    colors: ["#FFF6CF", "#FFD65C", "#F09A1A"]
    outlineColor: "#6B3405"
    outlineWidth: size / 16
}
