// The card table. The cards become children of the anchors, which change sides with the player's hand.
import QtQuick
import Engine
import Kit

Item {
    id: table

    property bool rightHanded: true
    property bool isStockBlinking: false

    readonly property int pitch: 106
    readonly property int topRow: 150
    readonly property int columnRow: 335

    // The left edge of a card in the given one of the seven lanes.
    function lane(index) { return (width - 102) / 2 + (index - 3) * pitch }

    component Anchor: Item { width: 102; height: 148 }

    component Outline: Box {
        property alias mark: label.text

        width: 102
        height: 148
        radius: 9
        color: "#1F000000"
        border { width: 2; color: "#47FFFFFF" }

        Label { id: label; anchors.centerIn: parent; size: 56; bold: true; color: "#52FFFFFF"; font.family: "Inter" }
    }

    anchors.centerIn: parent
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Repeater {
        model: 4
        Outline { x: table.lane(table.rightHanded ? index : index + 3); y: table.topRow; mark: "A" }
    }
    Repeater {
        model: 7
        Outline { x: table.lane(index); y: table.columnRow; mark: "K" }
    }
    Outline {
        x: stock.x
        y: stock.y

        Picture { objectName: "ImgRefresh"; anchors.centerIn: parent; opacity: 0.6; sprite: "ic_used_unit_refresh" }
    }

    Repeater {
        model: 7
        Anchor { objectName: "Column" + index; x: table.lane(index); y: table.columnRow }
    }
    Repeater {
        model: 4
        Anchor { objectName: "Foundation" + index; x: table.lane(table.rightHanded ? index : index + 3); y: table.topRow }
    }
    Anchor { id: stock; objectName: "Stock"; x: table.lane(table.rightHanded ? 6 : 0); y: table.topRow }
    // Its fan of three sits midway between the foundations and the stock.
    Anchor {
        readonly property bool isFan: true
        readonly property bool fansLeft: !table.rightHanded
        property Item topCard

        function findTopCard() { topCard = children[children.length - 1] ?? null }

        objectName: "Waste"
        x: table.lane(3) + (fansLeft ? -126 : 126)
        y: table.topRow

        // Later, because a card that returns to the middle of the pile is sorted in after it arrives.
        onChildrenChanged: Qt.callLater(findTopCard)
    }

    PointerArea {
        objectName: "PressRegion"
        anchors { fill: stock; margins: -8 }

        CardGlow {
            visible: table.isStockBlinking
            tint: "#1AE7FF"

            SequentialAnimation on opacity {
                running: table.isStockBlinking
                loops: Animation.Infinite
                NumberAnimation { from: 0.15; to: 1; duration: 350; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.15; duration: 550; easing.type: Easing.InOutSine }
            }
        }
        Box {
            objectName: "CardCounter"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -8 }
            visible: false
            width: 52
            height: 30
            radius: height / 2
            color: Theme.navy
            border { width: 2; color: "#D9FFFFFF" }

            Label { objectName: "TxtCardCounter"; anchors.centerIn: parent; size: Theme.smallestSize; bold: true; color: Theme.light; font.family: "Inter" }
        }
    }

    Item { objectName: "DragLayer"; anchors.fill: parent }

    Item {
        objectName: "HolderHintCards"
        anchors.fill: parent
        visible: false

        Anchor {
            id: ghost

            property real runLength: 0  // from the first card to the last

            objectName: "Ghost"

            Anchor { objectName: "Faces" }
            Repeater {
                model: [{ grow: 7, alpha: 0.25 }, { grow: 4, alpha: 1 }]

                Box {
                    x: -modelData.grow
                    y: x
                    width: ghost.width - 2 * x
                    height: ghost.height + ghost.runLength - 2 * x
                    radius: 9 - x
                    color: "transparent"
                    border { width: modelData.grow; color: Qt.alpha("#1AE7FF", modelData.alpha) }
                }
            }
        }
    }
}
