// The summary of one save: where it lies, and its coins, magic, level and themes.
import QtQuick
import Kit

Box {
    id: card

    property alias icon: emblem.sprite
    property alias titleName: title.objectName
    property color accent: Theme.line

    // "Txt<name>Value" over "Label<name>Value".
    component Figure: Item {
        property string name
        property alias picture: image.sprite
        property alias tint: image.tint

        width: figures.width / 4
        height: figures.height

        Picture { id: image; anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: width }
        Label { objectName: `Txt${parent.name}Value`; x: 4; y: 60; width: parent.width - 8; height: 40; bold: true }
        Label {
            objectName: `Label${parent.name}Value`
            y: 98
            width: parent.width
            height: 32
            size: Theme.captionSize
            color: Theme.secondary
        }
    }

    width: parent.width
    height: 224
    radius: 20
    color: Theme.card
    border { width: 3; color: accent }

    Icon { id: emblem; x: 24; y: 14; width: 40; tint: Theme.blue }
    Label { id: title; x: 76; y: 10; width: parent.width - 100; height: 48; bold: true; horizontalAlignment: Text.AlignLeft }
    Rectangle { x: 24; y: 64; width: parent.width - 48; height: 2; color: Theme.line }
    Row {
        id: figures
        anchors { fill: parent; margins: 8; topMargin: 80 }

        Figure { name: "Coins"; picture: "img_coin" }
        Figure { name: "Magic"; picture: "img_magic" }
        Figure { name: "Level"; picture: "img_star" }
        Figure { name: "Theme"; picture: "ic_palette"; tint: Theme.blue }
    }
}
