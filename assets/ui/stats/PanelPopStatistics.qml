import QtQuick
import Kit

Dialog {
    component Heading: Item {
        property alias icon: picture.sprite
        property alias textName: label.objectName

        width: 136
        height: 80

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 40; tint: Theme.blue }
        Label { id: label; anchors { fill: parent; topMargin: 44 } size: Theme.captionSize; color: Theme.secondary }
    }

    sheetWidth: 690
    spacing: 16

    Tabs {
        id: tabs
        objectName: "Tabs"
        width: parent.width
        names: ["FirstCard", "SecondCards", "ThirdCards"]
        slideMilliseconds: 0
    }
    Item {
        width: parent.width
        height: 720

        Column {
            objectName: "Best_ScrollView"
            visible: tabs.current === 0
            width: parent.width
            spacing: 12

            Row {
                anchors.right: parent.right

                Heading { icon: "ic_score"; textName: "BestItemScoreTxt" }
                Heading { icon: "ic_moves"; textName: "BestItemMovesTxt" }
                Heading { icon: "ic_clock"; textName: "BestItemTimeTxt" }
            }
            StatisticsBestItem { objectName: "StatistiicsBestItemToday" }
            StatisticsBestItem { objectName: "StatistiicsBestItemWeek" }
            StatisticsBestItem { objectName: "StatistiicsBestItemMonth" }
            StatisticsBestItem { objectName: "StatistiicsBestItemYear" }
            StatisticsBestItem { objectName: "StatistiicsBestItemAllTime"; color: "#FFF4D6"; border.color: Theme.gold }
        }
        Column {
            objectName: "Card_ScrollView"
            visible: tabs.current !== 0
            width: parent.width

            StatistiicsItem { objectName: "StatistiicsItemTotalGame"; icon: "ic_cards" }
            StatistiicsItem { objectName: "StatistiicsItemGameWon"; icon: "ic_trophy" }
            StatistiicsItem { objectName: "StatistiicsItemWinRate"; icon: "ic_chart" }
            StatistiicsItem { objectName: "StatistiicsItemWonWithOutUndo"; icon: "ic_undo" }
            StatistiicsItem { objectName: "StatistiicsItemFewestMove"; icon: "ic_moves" }
            StatistiicsItem { objectName: "StatistiicsItemShortestTime"; icon: "ic_skip" }
            StatistiicsItem { objectName: "StatistiicsItemAverageTime"; icon: "ic_clock" }
            StatistiicsItem { objectName: "StatistiicsItemHighestScore"; icon: "ic_star" }
            StatistiicsItem { objectName: "StatistiicsItemAverageScore"; icon: "ic_score"; divider: false }
        }
    }
    Label { objectName: "TextDays"; width: parent.width; size: 26; color: Theme.secondary }
    StandardButton {
        objectName: "BtnReset"
        anchors.horizontalCenter: parent.horizontalCenter
        btnType: StandardButton.Blue
        icon: "ic_refresh"
    }
}
