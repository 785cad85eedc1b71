import QtQuick
import Kit

Popup {
    opensSoon: true
    Radiance { anchors.centerIn: badge; width: 740 }
    Ribbon { id: ribbon; objectName: "TextTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 200 }
    LevelBadge { id: badge; objectName: "ImgLevelTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 410; width: 360 }
    Headline { objectName: "TextLevelUp"; x: 75; y: 800; width: 600; height: 96; size: 76 }
    Label { objectName: "TextLevelUpDes"; x: 55; y: 904; width: 640; height: 80; size: 32; color: Theme.light }
    StandardButton { objectName: "BtnOk"; anchors.horizontalCenter: parent.horizontalCenter; y: 1040 }
    Confetti { anchors.centerIn: badge; burst: 60; spread: 150; speed: 760 }

    Clip {
        running: true

        NumberAnimation { target: ribbon; property: "scale"; from: 0.3; to: 1; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
}
