import QtQuick
import Kit

Dialog {
    // Points from the save that is kept to the one that it replaces.
    component Arrow: Box {
        property alias turn: arrow.rotation

        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: width
        radius: width / 2
        color: Theme.green

        Icon { id: arrow; anchors.centerIn: parent; width: 40; sprite: "ic_arrow_up"; tint: Theme.light }
    }

    sheetWidth: 690
    spacing: 16

    Label { objectName: "TextDes"; width: parent.width; bottomPadding: 8 }
    MigrateItem {
        objectName: "MigrateItemCloud"
        titleName: "TextCloudTitle"
        icon: "ic_cloud"
        accent: download.visible ? Theme.green : Theme.line  // the one that is kept
    }
    Arrow { id: upload; objectName: "upload2Cloud" }
    Arrow { id: download; objectName: "download2Local"; turn: 180 }
    MigrateItem {
        objectName: "MigrateItemLocal"
        titleName: "TextLocalTitle"
        icon: "ic_phone"
        accent: upload.visible ? Theme.green : Theme.line  // the one that is kept
    }
    Item { width: 1; height: 1 }
    StandardButton { objectName: "BtnBaseConfirm"; anchors.horizontalCenter: parent.horizontalCenter }
}
