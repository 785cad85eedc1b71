// A playing card. The root takes the pointer and is moved; "Lift" grows in the hand and "Body" narrows in a flip.
import QtQuick
import Engine
import Kit

PointerArea {
    id: card

    // Under the top card of a fan, only the edge away from the fan's direction shows.
    readonly property bool isFannedUnder: parent?.isFan === true && parent.topCard !== card

    width: 102
    height: 148
    draggable: true

    Item {
        id: lift

        objectName: "Lift"
        anchors.fill: parent

        Item {
            objectName: "Body"
            anchors.fill: parent

            Picture { objectName: "ImgShadow"; anchors.centerIn: parent; sprite: "img_card_shadow" }
            Picture { objectName: "ImgCard"; anchors.fill: parent }
            CardFrontItem {
                objectName: "CardFrontItem"
                visible: false
                shownStrip: card.isFannedUnder ? (card.parent.fansLeft ? "right" : "left") : ""
            }
            Box {
                objectName: "ImgChooseFG"
                anchors { fill: parent; margins: -1 }
                visible: false
                radius: 10
                color: "transparent"
                border { width: 2; color: Theme.gold }
            }
            CardGlow {
                id: eureka

                objectName: "ImgEureka"
                visible: false

                SequentialAnimation on opacity {
                    running: eureka.visible
                    NumberAnimation { from: 0; to: 1; duration: 150 }
                    PauseAnimation { duration: 300 }
                    NumberAnimation { to: 0; duration: 150 }
                }
            }
        }

        Clip {
            objectName: "Shake"

            SequentialAnimation {
                NumberAnimation { target: lift; property: "rotation"; to: -4; duration: 40; easing.type: Easing.OutSine }
                NumberAnimation { target: lift; property: "rotation"; to: 4; duration: 80; easing.type: Easing.InOutSine }
                NumberAnimation { target: lift; property: "rotation"; to: -2; duration: 80; easing.type: Easing.InOutSine }
                NumberAnimation { target: lift; property: "rotation"; to: 0; duration: 70; easing.type: Easing.InOutSine }
            }
        }
    }
}
