// A card of a lesson.
import QtQuick
import Kit

Item {
    id: card

    property bool faceUp: true
    property alias back: picture.sprite

    width: 102
    height: 148

    Picture { id: picture; anchors.fill: parent; visible: !card.faceUp }
    CardFrontItem { objectName: "Face"; visible: card.faceUp }
}
