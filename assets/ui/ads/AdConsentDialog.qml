// The ad plug-in's privacy choice.
import QtQuick
import Kit

Dialog {
    id: dialog

    property bool hasConsent: false

    title: "Ad privacy"

    Medallion { icon: "ic_shield" }
    Label {
        width: parent.width
        text: "The ads here are tips about the game itself. May it remember which you have seen, so that they repeat less? Nothing leaves this computer."
    }
    Label {
        objectName: "TextChoice"
        width: parent.width
        size: Theme.captionSize
        color: Theme.secondary
        text: dialog.hasConsent ? "At present this is allowed." : "At present nothing is remembered."
    }
    Row {
        spacing: 24

        StandardButton { objectName: "BtnDecline"; width: 276; btnType: StandardButton.Blue; text: "No, thanks" }
        StandardButton { objectName: "BtnAllow"; width: 276; text: "Allow" }
    }
    LinkButton { objectName: "BtnPrivacy"; width: parent.width; text: "Privacy policy" }
}
