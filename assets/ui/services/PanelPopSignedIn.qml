import QtQuick
import Kit

Dialog {
    standsInForPause: true
    Medallion { icon: "ic_cloud" }
    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    StandardButton { objectName: "BtnSignWithFb"; width: parent.width; icon: "ic_user"; btnType: StandardButton.Blue }
    StandardButton {
        objectName: "BtnSignWithApple"
        width: parent.width
        icon: "ic_user"
        btnType: StandardButton.Custom
        customColor: Theme.navy
    }
}
