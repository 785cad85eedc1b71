import QtQuick
import Kit

Popup {
    component Counter: Box {
        property alias labelName: amount.objectName

        y: 66
        width: 216
        height: 72
        radius: height / 2
        color: "#33FFFFFF"

        Label { id: amount; anchors { fill: parent; leftMargin: 72; rightMargin: 16 } bold: true; color: Theme.light }
    }

    component Sparks: Particles {
        objectName: "Sparks"
        anchors.centerIn: parent
        autoPlay: false
        sprite: "img_sparkle"
        colors: ["white", Theme.gold]
        burst: 14
        life: 0.5
        size: 36
        endScale: 0.2
        speed: 220
    }

    component CountedCell: Item {
        property alias sprite: prize.sprite

        visible: false
        width: 220
        height: 240

        Picture { id: prize; objectName: "Prize"; anchors.centerIn: parent; width: 176; height: width; oversample: 2 }
        Headline { objectName: "TextDes"; anchors.horizontalCenter: parent.horizontalCenter; y: 216; size: 52 }
    }

    Item {
        id: lights
        x: parent.width / 2
        y: 620

        Radiance { anchors.centerIn: parent; scale: 1.3 }
        Item {
            objectName: "ObjCardEff"
            visible: false
            opacity: visible ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 500 } }
            Glow { anchors.centerIn: parent; width: 760; height: width; tint: "#FFD98A"; opacity: 0.6 }
        }
        Particles {
            sprite: "fx_confetti"
            colors: [Theme.gold, "#FF6B6B", "#4FC3F7", "#7BE08A", "white"]
            burst: 56
            life: 1.8
            size: 26
            speed: 720
            spread: 150
            gravity: 900
            spin: 540
            variation: 0.5
        }
    }
    Item {
        id: title
        x: parent.width / 2
        y: 300

        Headline { objectName: "TextTitle"; anchors.centerIn: parent; size: 72; scale: Math.min(1, 680 / width) }
    }
    Counter {
        x: 280
        labelName: "TextMagic"

        Picture { objectName: "ImgTarBag"; x: 14; y: 8; width: 56; height: width; sprite: "img_magic"; Sparks {} }
    }
    Box {
        objectName: "ImgTarTheme"
        x: 622
        y: 62
        width: 80
        height: width
        radius: width / 2
        color: Theme.blue
        border { width: 3; color: "#80FFFFFF" }

        Icon { anchors.centerIn: parent; sprite: "ic_palette"; tint: Theme.light }
        Sparks {}
    }
    Item {
        id: prizes
        x: lights.x
        y: lights.y

        // A single prize is shown large, and any number of them fits.
        Row {
            anchors.centerIn: parent
            scale: Math.min(1.6, 700 / Math.max(1, width))

            CountedCell { id: coins; objectName: "ItemCoins"; sprite: "img_coin_pile_3" }
            CountedCell { objectName: "ItemMagic"; sprite: "img_magic" }
            Row { objectName: "ItemThemes" }
        }
    }
    Counter {
        objectName: "CommonCoin"

        property int totalCount: 20

        x: 48
        labelName: "TextCoin"

        Picture { id: purse; objectName: "PosAdd"; x: 6; y: 6; width: 60; height: width; sprite: "img_coin" }
        Item { objectName: "Flock" }
        Clip {
            objectName: "Landed"

            NumberAnimation { target: purse; property: "scale"; from: 1.25; to: 1; duration: 160 }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 980
        spacing: 24

        StandardButton { objectName: "BtnCollect"; width: 400 }
        StandardButton { objectName: "BtnTry"; width: 400; btnType: StandardButton.Blue }
    }

    Clip {
        running: true

        NumberAnimation { targets: [prizes, title]; property: "scale"; from: 0.2; to: 1; duration: 420; easing.type: Easing.OutBack }
        NumberAnimation { target: lights; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    Clip {
        objectName: "Collected"

        SequentialAnimation {
            PauseAnimation { duration: 1100 }
            NumberAnimation { targets: [lights, title, coins]; property: "opacity"; to: 0; duration: 700 }
        }
    }
}
