import QtQuick
import Kit

Dialog {
    id: dialog

    component Arrow: PointerArea {
        property alias sprite: picture.sprite

        width: 88
        height: Theme.touchSize

        Picture { id: picture; anchors.centerIn: parent; scale: parent.pressed ? 0.9 : 1 }
    }

    property int pageCount: 5
    property int pageIndex: 0

    sheetWidth: 680
    spacing: 16
    closable: false

    Rectangle {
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
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        height: 80
        radius: height / 2
        color: Theme.line

        Arrow { objectName: "BtnLeft"; x: -4; y: 4 }
        Row {
            objectName: "ImgWhiteDotHolder"
            anchors.centerIn: parent
            spacing: 16

            Repeater {
                model: dialog.pageCount

                Rectangle {
                    required property int index

                    width: 20
                    height: width
                    radius: width / 2
                    color: index === dialog.pageIndex ? Theme.blue : "white"
                }
            }
        }
        Arrow { objectName: "BtnRight"; x: parent.width - width + 4; y: 4 }
    }
    Column {
        objectName: "Footer"
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 16

        StandardButton { objectName: "BtnClose"; width: 400 }
    }
}
