import QtQuick
import Kit

PanelRoot {
    id: panel

    property int page
    property int pageCount  // 0 while the pages are loading

    isSheet: true
    useAnimation: true

    Backdrop {}
    Item {
        objectName: "PanelBase"
        anchors.fill: parent

        Box {
            objectName: "ImgBaseUI"
            anchors.centerIn: parent
            width: 690
            height: body.y + body.height
            radius: Theme.sheetRadius + 2
            color: Theme.navy

            Picture { id: top; objectName: "ImgTopBg"; sprite: "img_festival_entry"; width: parent.width; height: 300; radius: Theme.sheetRadius; fillMode: Picture.Crop }
            FestivalShade { anchors.fill: top; radius: Theme.sheetRadius }
            Item {
                objectName: "ObjTitleBg"
                x: Theme.padding
                y: 88

                FestivalTitle { objectName: "TextTitle"; width: 350; height: 112; size: 44; verticalAlignment: Text.AlignBottom }
                FestivalClock { y: 120; textName: "TextTimeCount" }
            }
            IconButton { objectName: "BtnStatistics"; x: 20; y: 12; width: 80; icon: "ic_chart"; color: Qt.alpha(Theme.navy, 0.75) }
            IconButton { objectName: "BtnClose"; x: parent.width - width - 12; y: 12; width: 80; icon: "ic_close"; color: Qt.alpha(Theme.navy, 0.75) }

            Box {
                id: body
                y: top.height - 22
                width: parent.width
                height: 728
                radius: Theme.sheetRadius
                color: Theme.sheet

                Rectangle { width: parent.width; height: parent.radius; color: parent.color }
                Rectangle { width: parent.width; height: 4; color: Theme.gold }
                PageArrow { objectName: "BtnLeft"; x: 20; y: 16; sprite: "btn_next_page_gray_left" }
                Label {
                    objectName: "TextNewble"
                    x: 116
                    y: 16
                    width: parent.width - 2 * x
                    height: 88
                    size: 36
                    bold: true
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                PageArrow { objectName: "BtnRight"; x: parent.width - width - 20; y: 16; sprite: "btn_next_page_gray_right" }

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 116
                    width: 630
                    height: 549

                    Box {
                        anchors.fill: parent
                        visible: panel.pageCount === 0
                        radius: 14
                        color: Theme.well

                        RotationAni {
                            anchors.centerIn: parent
                            width: 88
                            height: width
                            speed: -2

                            Icon { anchors.fill: parent; sprite: "ic_refresh"; tint: Theme.secondary }
                        }
                    }
                    PuzzlePage { objectName: "PageOne"; columns: 3; rows: 2; pieceWidth: 183 }
                    PuzzlePage { id: big; objectName: "PageTwo"; columns: 5; rows: 3; pieceWidth: 122 }
                    PuzzlePage { objectName: "PageThree"; columns: 5; rows: 3; pieceWidth: 122 }
                    PointerArea {
                        objectName: "ImgLockBg"
                        anchors { fill: big; margins: -9 }
                        visible: false

                        Box { anchors.fill: parent; radius: 14; color: Qt.alpha(Theme.navy, 0.78) }
                        Box {
                            anchors.centerIn: parent
                            width: 176
                            height: width
                            radius: width / 2
                            color: Theme.navy
                            border { width: 4; color: Theme.gold }

                            Icon { anchors.centerIn: parent; width: 104; sprite: "ic_lock"; tint: Theme.gold }
                        }
                    }
                    Item {
                        objectName: "ObjTutorial"
                        visible: false

                        MoveAni { x: -10; y: 28; distance: 14; time: 0.5; Picture { sprite: "img_help_hand" } }
                    }
                }
                PageDots {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                    count: panel.pageCount
                    current: panel.page
                }
            }
            Picture {
                objectName: "ImgAchieve"
                anchors.centerIn: parent
                width: 160
                height: width
                oversample: 2
                visible: false

                Radiance { z: -1; anchors.centerIn: parent; width: 400 }
            }
        }
    }
}
