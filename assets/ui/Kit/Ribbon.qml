// A red ribbon that carries the title of a celebration.
import QtQuick

Picture {
    id: ribbon

    property alias text: title.text

    width: 700
    height: width * 170 / 700
    sprite: "img_ribbon"

    Headline {
        id: title
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.11
        width: parent.width * 0.76
        height: parent.height * 0.52
        size: ribbon.width * 0.088
    }
}
