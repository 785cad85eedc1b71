// A row of tabs. For the name "X" it has the button "BtnX", the label "TextX" and the hidden badge "BadgeX".
// The code sets `current`; the marker follows.
import QtQuick

Box {
    id: tabs

    property var names: []
    property int current: 0
    property int slideTime: 300  // milliseconds
    property int slideMilliseconds: 300
    readonly property real tabWidth: width / names.length

    height: 80
    radius: height / 2
    color: Theme.well

    Box {
        objectName: "Marker"
        property real place: tabs.current
        x: place * tabs.tabWidth + y
        y: 6
        width: tabs.tabWidth - 2 * y
        height: parent.height - 2 * y
        radius: height / 2
        color: Theme.blue

        Behavior on place { NumberAnimation { duration: tabs.slideMilliseconds; easing.type: Easing.OutQuad } }
    }
    Repeater {
        model: tabs.names

        PointerArea {
            id: tab
            required property int index
            required property string modelData

            objectName: "Btn" + modelData
            x: index * width
            width: tabs.tabWidth
            height: tabs.height

            Label {
                objectName: "Text" + tab.modelData
                anchors { fill: parent; margins: 6; leftMargin: 16; rightMargin: 16 }
                size: 28
                bold: true
                color: tab.index === tabs.current ? Theme.light : Theme.text
            }
            Badge { objectName: "Badge" + tab.modelData; x: parent.width - 36; y: 2; visible: false }
        }
    }
}
