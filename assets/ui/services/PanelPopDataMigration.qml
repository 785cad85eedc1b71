import QtQuick
import Kit

Dialog {
    sheetWidth: 690

    Label { objectName: "TextDes"; width: parent.width; size: 26; color: Theme.secondary }
    MigrateItem { objectName: "MigrateItemCloud"; titleName: "TextCloudTitle"; icon: "ic_cloud" }
    Row {
        id: choices
        width: parent.width
        spacing: 16

        StandardButton {
            objectName: "BtnBaseUpload"
            width: (choices.width - choices.spacing) / 2
            textSize: 28
            icon: "ic_cloud_up"
            btnType: StandardButton.Blue
        }
        StandardButton {
            objectName: "BtnBaseDownload"
            width: (choices.width - choices.spacing) / 2
            textSize: 28
            icon: "ic_cloud_down"
        }
    }
    MigrateItem { objectName: "MigrateItemLocal"; titleName: "TextLocalTitle"; icon: "ic_phone" }
    LinkButton { objectName: "BtnLogOut"; anchors.horizontalCenter: parent.horizontalCenter; width: 360 }
}
