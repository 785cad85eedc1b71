// A halo around the card that it is centred on.
import QtQuick
import Engine
import Kit

Picture {
    anchors.centerIn: parent
    sprite: "img_card_glow"
    tint: Theme.gold
}
