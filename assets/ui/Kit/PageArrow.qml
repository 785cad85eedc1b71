// Turns a page. The code changes its picture when there is no page on that side.
import QtQuick

PointerArea {
    id: arrow

    property alias sprite: picture.sprite

    width: 88
    height: width

    Picture { id: picture; anchors.centerIn: parent; scale: arrow.pressed ? 0.9 : 1 }
}
