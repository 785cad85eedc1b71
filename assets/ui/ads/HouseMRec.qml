import QtQuick
import Kit

HouseAd {
    id: ad

    Item {
        x: (ad.width - width) * ad.place.x
        y: (ad.height - height) * ad.place.y
        width: 600
        height: 500

        HouseAdPaper { radius: 24; light: ad.topic.light; dark: ad.topic.dark }
        Picture { x: 120; y: 0; width: 360; height: width; sprite: "img_rays" }
        Picture { x: 190; y: 66; width: 220; height: width; sprite: ad.topic.picture }
        Headline { x: 24; y: 304; width: 552; height: 80; size: 56; text: ad.topic.title }
        Label { x: 64; y: 384; width: 472; height: 88; color: Theme.light; text: ad.topic.line }
        HouseAdTag { x: 20; y: 20 }
    }
}
