import QtQuick
import Kit

HouseAd {
    id: ad

    Item {
        objectName: "Box"
        x: (ad.width - width) * ad.place.x
        y: (ad.height - height) * ad.place.y
        width: Theme.mrec.width
        height: Theme.mrec.height

        HouseAdPaper { radius: 20; light: ad.topic.light; dark: ad.topic.dark }
        Picture { x: 148; y: 0; width: 280; height: width; sprite: "img_rays" }
        Picture { x: 204; y: 46; width: 168; height: width; sprite: ad.topic.picture }
        Headline { x: 24; y: 228; width: 528; height: 72; size: 50; text: ad.topic.title }
        Label { x: 72; y: 298; width: 432; height: 80; size: 28; color: Theme.light; text: ad.topic.line }
        HouseAdTag { x: 20; y: 20 }
    }
}
