import QtQuick
import Kit

Dialog {
    id: dialog

    property int pageCount: 5
    property int pageIndex: 0

    sheetWidth: 680
    spacing: 16
    closable: false

    Box {
        width: parent.width
        height: 480
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: "#1F8450" }
            GradientStop { position: 1; color: "#115C36" }
        }

        Pager {
            objectName: "ScrollView"
            anchors.fill: parent

            Row { objectName: "HowToPlayItemHolder" }
        }
    }
    Label { objectName: "TextDes"; width: parent.width; height: 140 }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 416
        height: 88

        PageArrow { objectName: "BtnLeft" }
        PageDots { objectName: "ImgWhiteDotHolder"; anchors.centerIn: parent; count: dialog.pageCount; current: dialog.pageIndex }
        PageArrow { objectName: "BtnRight"; anchors.right: parent.right }
    }
    Column {
        objectName: "Footer"
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 8

        StandardButton { objectName: "BtnClose"; width: 400 }
    }
}
