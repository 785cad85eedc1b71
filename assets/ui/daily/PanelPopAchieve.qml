import QtQuick
import Kit

Dialog {
    component AwardList: ScrollView {
        property alias listName: list.objectName

        anchors { fill: parent; rightMargin: -12 }
        contentHeight: list.height

        Column { id: list; spacing: 12 }
    }

    sheetWidth: 682
    spacing: 16

    Label { objectName: "TextDays"; width: parent.width; height: 40; size: 28; color: Theme.secondary }
    Tabs { objectName: "Tabs"; width: parent.width; names: ["Trophy", "Collection"]; slideTime: 150 }
    Item {
        width: parent.width
        height: 624

        AwardList { objectName: "ImgTrophyBg"; listName: "ObjTrophyItemBg" }
        Item {
            objectName: "ImgCollectionBg"
            anchors.fill: parent

            // The badges cover the first of the empty places, which show how the collection will fill.
            ScrollView {
                anchors { fill: parent; rightMargin: -12 }
                contentHeight: Math.max(badges.height, places.height)

                Grid {
                    id: places
                    objectName: "ObjCollectionEmpty"
                    columns: 3
                    spacing: 12

                    Repeater {
                        model: 9

                        Box {
                            width: 198
                            height: 200
                            radius: 20
                            color: Theme.well

                            Icon { anchors.centerIn: parent; width: 88; sprite: "ic_puzzle"; tint: "#CFC8B6" }
                        }
                    }
                }
                Column { id: badges; objectName: "ObjChallengeItemBg"; spacing: 12 }
            }
        }
    }
    Row {
        spacing: 18

        StandardButton { objectName: "BtnScore"; width: 300; btnType: StandardButton.Blue; textSize: 28; icon: "ic_trophy" }
        StandardButton { objectName: "BtnStatitics"; width: 300; btnType: StandardButton.Blue; textSize: 28; icon: "ic_chart" }
    }
}
