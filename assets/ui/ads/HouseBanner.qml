import QtQuick
import Kit

HouseAd {
    id: ad

    Item {
        x: (ad.width - width) * ad.place.x
        y: (ad.height - height) * ad.place.y
        width: Theme.canvasWidth
        height: 100

        HouseAdPaper { light: ad.topic.light; dark: ad.topic.dark }
        Picture { x: 20; y: 10; width: 80; height: width; sprite: ad.topic.picture }
        Label {
            x: 120; y: 12; width: 540; height: 42
            horizontalAlignment: Text.AlignLeft
            bold: true
            color: "#FFD65C"
            text: ad.topic.title
        }
        Label {
            x: 120; y: 52; width: 610; height: 34
            horizontalAlignment: Text.AlignLeft
            size: Theme.captionSize
            color: Theme.light
            text: ad.topic.line
        }
        HouseAdTag { anchors { right: parent.right; top: parent.top; margins: 10 } }
    }
}
