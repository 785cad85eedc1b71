import QtQuick
import Kit
import "../festival"

PanelRoot {
    opensSoon: true
    readonly property int sheetWidth: 690

    isSheet: true

    Backdrop {}
    PointerArea { objectName: "ImgBaseBg"; anchors.fill: parent }
    // It lies over the play screen's strip, so that none of the readings on the strip peeks out above it.
    Item {
        anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: parent.sheetWidth
        height: 200

        MenuHeader { objectName: "ImgHeaderBg"; anchors.fill: parent }
    }
    Item {
        anchors { bottom: parent.bottom; bottomMargin: 100; horizontalCenter: parent.horizontalCenter }
        width: parent.sheetWidth
        height: entries.height + 2 * entries.y

        Box {
            objectName: "ImgBottomHolder"
            anchors.fill: parent
            radius: Theme.sheetRadius
            color: Theme.sheet

            PointerArea { anchors.fill: parent }  // a tap here is none on the background
            Column {
                id: entries
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: 20

                BtnFestive { objectName: "BtnFestive"; width: parent.width }
                MenuDailyChallenge { objectName: "BtnDailyChallengeBg"; width: parent.width }
                Flow {
                    width: parent.width
                    spacing: 20

                    MenuTile { objectName: "BtnTheme"; icon: "ic_palette"; textName: "TextTheme"; dotName: "ImgThemeRedPoint" }
                    MenuTile { objectName: "BtnStatistics"; icon: "ic_chart"; textName: "TextStatistics" }
                    // The gift, the wheel and the lucky card are not offered here at present.
                    MenuTile {
                        objectName: "BtnDailyBonus"
                        visible: false
                        icon: "ic_gift"
                        textName: "TextBonus"
                        dotName: "RedDotRewardCenter"
                    }
                    MenuTile { objectName: "BtnDraw"; visible: false; icon: "ic_wheel"; textName: "TextDraw" }
                    MenuTile { objectName: "BtnCardDraw"; visible: false; icon: "ic_cards"; textName: "TextCardDraw" }
                }
                StandardButton { objectName: "BtnReplay"; width: parent.width; btnType: StandardButton.Blue; icon: "ic_replay" }
                StandardButton { objectName: "BtnWiningDeal"; width: parent.width; height: 104; textSize: 36; icon: "ic_cards" }
            }
        }
    }
}
