import QtQuick
import Kit
import "../rewards"

Dialog {
    id: panel

    property int offerCount
    property int chosen

    sheetWidth: 690
    padding: 24

    Column {
        visible: panel.offerCount > 0
        width: parent.width
        spacing: 24
        bottomPadding: 8

        Label { objectName: "TextChooseDes"; width: parent.width; size: 34; bold: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 3

                PointerArea {
                    id: offer

                    required property int index
                    readonly property bool isChosen: index === panel.chosen

                    objectName: "Offer" + index
                    visible: index < panel.offerCount
                    width: 204
                    height: 276

                    Box {
                        anchors.fill: parent
                        radius: 24
                        color: offer.isChosen ? "#E2F3E7" : Theme.well
                        border { width: offer.isChosen ? 5 : 0; color: Theme.green }
                    }
                    RewardThemeItem { objectName: "Item"; anchors.centerIn: parent }
                    Seal { objectName: "ObjSelect"; visible: offer.isChosen; x: 144; y: 216 }
                }
            }
        }
        Label { objectName: "TextRvDes"; width: parent.width; color: Theme.secondary }
        StandardButton { objectName: "BtnRv"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; icon: "ic_video" }
    }
    Column {
        visible: panel.offerCount === 0
        width: parent.width
        spacing: 24
        padding: 16

        Medallion { icon: "ic_check"; accent: Theme.green }
        Label { objectName: "TextAllOwned"; width: parent.width - 32; bold: true }
    }
}
