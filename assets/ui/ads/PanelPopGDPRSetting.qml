import QtQuick
import Kit

Dialog {
    keepsBannerAway: true
    sheetWidth: 680
    closable: false
    spacing: 16
    title: "Ad Choices"

    Label {
        objectName: "TextDes"
        width: parent.width
        size: 26
        color: Theme.secondary
        text: "Choose whether ads may be picked to suit you. The pages below tell how your data is treated."
    }
    ListRow {
        icon: "ic_user"
        text: "Personalised ads"

        Switch { objectName: "BtnToggle" }
    }
    Box {
        width: parent.width
        height: 440
        radius: 16
        color: Theme.card
        border { width: 2; color: Theme.line }

        ScrollView {
            anchors { fill: parent; margins: 8 }
            contentHeight: partners.height

            Column {
                id: partners
                objectName: "Content"
                width: parent.width

                Repeater {
                    model: 19

                    ListRow {
                        required property int index
                        objectName: "Partner" + (index + 1)
                        width: partners.width
                        icon: "ic_link"
                        text: "Advertising partner " + (index + 1)

                        Icon { width: 32; sprite: "ic_next"; tint: Theme.secondary }
                    }
                }
            }
        }
    }
    LinkButton { objectName: "BtnPrivacy"; width: parent.width; text: "Privacy Policy" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        StandardButton { objectName: "BtnBack"; width: 280; btnType: StandardButton.Blue; text: "Back" }
        StandardButton { objectName: "BtnSave"; width: 280; text: "Save" }
    }
}
