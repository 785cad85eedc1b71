import QtQuick
import Kit

Dialog {
    sheetWidth: 690
    padding: 16
    spacing: 16

    FrontSkinProgress { objectName: "Progress"; x: 16; width: parent.width - 32 }
    Box {
        width: parent.width
        height: 790
        radius: 16
        color: Theme.line

        ScrollView { objectName: "Grid"; anchors { fill: parent; topMargin: 8; bottomMargin: 8 } }
    }
    Item {
        width: parent.width
        height: Theme.buttonHeight + 6

        StandardButton { objectName: "BtnUse"; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.centerIn: parent
            spacing: 12

            Icon { sprite: "ic_lock" }
            Label { objectName: "TextGotState"; height: 48; bold: true }
        }
    }
}
