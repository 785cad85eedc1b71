// A full-screen house ad. Its children lie in a body the size of the canvas.
import QtQuick
import Kit

HouseAd {
    id: ad

    default property alias content: body.data
    // From 0 to 1, lets the picture and the texts come in. The game's clock stands still here, so nothing moves by itself.
    property real entrance: 1
    property real raysAngle: 0
    property alias canContinue: proceed.visible

    function phase(from, to) {
        const share = Math.max(0, Math.min(1, (entrance - from) / (to - from)))
        return 1 - Math.pow(1 - share, 3)
    }

    HouseAdPaper { light: ad.topic.light; dark: ad.topic.dark }
    Item {
        id: body
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: Theme.canvasHeight

        Picture { x: 15; y: 130; width: 720; height: width; sprite: "img_rays"; rotation: ad.raysAngle; opacity: ad.phase(0, 0.5) }
        Picture { x: 205; y: 320; width: 340; height: width; sprite: ad.topic.picture; scale: 0.4 + 0.6 * ad.phase(0, 0.4) }
        Headline { x: 32; y: 800 - 40 * opacity; width: 686; height: 120; size: 80; opacity: ad.phase(0.2, 0.6); text: ad.topic.title }
        Label {
            x: 96; y: 924 - 40 * opacity; width: 558; height: 120
            size: 38
            color: Theme.light
            opacity: ad.phase(0.5, 1)
            text: ad.topic.line
        }
        StandardButton {
            id: proceed
            objectName: "BtnContinue"
            x: 195; y: 1100
            btnType: StandardButton.Custom
            text: "Continue"
        }
        HouseAdTag { x: 32; y: 48 }
        IconButton { objectName: "BtnClose"; x: 638; y: 20; width: 88; icon: "ic_close"; color: "#59000000" }
    }
}
