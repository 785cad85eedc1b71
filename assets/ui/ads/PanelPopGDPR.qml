import QtQuick
import Kit

Dialog {
    keepsBannerAway: true
    hidesLoadedBanner: true
    closable: false
    title: "Your Privacy"

    Medallion { icon: "ic_shield" }
    Label {
        objectName: "TextDes"
        width: parent.width
        text: "Ads keep this game free. With your consent they are chosen to suit you. Without it you see just as many, picked without regard to you."
    }
    StandardButton { objectName: "BtnBase"; anchors.horizontalCenter: parent.horizontalCenter; text: "Accept" }
    LinkButton { objectName: "BtnLearnMore"; width: parent.width; text: "Learn more" }
}
