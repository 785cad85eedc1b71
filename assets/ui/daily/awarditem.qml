// A cup with its month, or a badge, which has no title and stands larger.
import QtQuick
import Kit

Box {
    width: 198
    height: 200
    radius: 20
    color: award.grey ? Theme.well : Theme.card
    border { width: 2; color: award.grey ? Theme.well : Theme.gold }

    Picture {
        id: award
        objectName: "ImgAward"
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.visible ? 12 : 20
        width: title.visible ? 140 : 160
        height: width
        opacity: grey ? 0.55 : 1
    }
    // A badge restored from a save has no picture on this device.
    Picture { anchors { fill: award; margins: 24 } visible: award.sprite === ""; sprite: "img_star" }
    Label {
        id: title
        objectName: "TxtTitle"
        anchors { fill: parent; margins: 8; topMargin: 152 }
        visible: text !== ""
        size: Theme.captionSize
        bold: true
        color: award.grey ? Theme.secondary : Theme.text
    }
}
