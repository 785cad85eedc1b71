// Pages side by side, each as wide as the pager; ScrollViewListener turns them.
import QtQuick

PointerArea {
    id: pager

    default property alias pages: strip.data
    property real page: 0

    draggable: true
    clip: true

    Row { id: strip; x: -pager.page * pager.width; height: pager.height }
}
