// The standard button; the code drives it through BtnBase. Its label is "Title".
import QtQuick

PointerArea {
    id: button

    enum Type { Disable, Blue, Green, Custom }

    property int btnType: StandardButton.Green
    property color customColor: Theme.gold
    property alias text: title.text
    property alias textSize: title.size
    property alias icon: picture.sprite
    property bool tintIcon: true  // off for a picture in colour, such as the coin

    readonly property color face: [Theme.disabled, Theme.blue, Theme.green, customColor][btnType]
    readonly property color ink: face.hslLightness > 0.55 ? Theme.navy : Theme.light

    width: 360
    height: Theme.buttonHeight

    Box {
        y: 5
        width: parent.width
        height: parent.height - y
        radius: height / 2
        color: Qt.darker(button.face, 1.4)
    }
    Box {
        y: button.pressed ? 4 : 0
        width: parent.width
        height: parent.height - 5
        radius: height / 2
        border { width: 2; color: button.face }  // the software renderer smooths a border, but not a gradient's edge
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.face, button.pressed ? 0.92 : 1.1) }
            GradientStop { position: 1; color: Qt.darker(button.face, 1.1) }
        }

        Picture {
            id: picture
            readonly property real room: sprite ? width + 8 : 0
            x: Math.max(20, (parent.width - title.contentWidth - room) / 2)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.54
            height: width
            tint: button.tintIcon ? button.ink : "white"
        }
        Label {
            id: title
            objectName: "Title"
            anchors { fill: parent; leftMargin: 20 + picture.room; rightMargin: 20 }
            size: 32
            bold: true
            color: button.ink
        }
    }
}
