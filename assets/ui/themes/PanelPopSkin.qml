import QtQuick
import Kit

Dialog {
    sheetWidth: 690
    padding: 16
    spacing: 12

    Tabs { objectName: "Tabs"; x: 10; width: parent.width - 20; names: ["Boards", "Fronts", "Backs"] }
    Item {
        width: parent.width
        height: 784

        ScrollView { objectName: "BoardsScroll"; anchors.fill: parent }
        ScrollView { objectName: "FrontsScroll"; anchors.fill: parent }
        ScrollView { objectName: "BacksScroll"; anchors.fill: parent }
        Rectangle { y: parent.height; width: parent.width; height: 2; color: Theme.line }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 4
        spacing: 12

        Picture { width: 52; height: width; sprite: "img_coin" }
        Label { objectName: "TextBottomCoin"; height: 52; size: 32; bold: true }
    }
}
