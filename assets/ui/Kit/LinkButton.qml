// Underlined text that can be tapped. Its label is "Title".
import QtQuick

PointerArea {
    id: link

    property alias text: title.text
    property alias color: title.color
    property alias size: title.size

    height: Theme.touchSize

    Label {
        id: title
        objectName: "Title"
        anchors.fill: parent
        size: 26
        color: Theme.blue
        font.underline: true
        opacity: link.pressed ? 0.6 : 1
    }
}
