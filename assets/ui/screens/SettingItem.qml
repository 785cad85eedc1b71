// A row of the settings that ends in a switch or in an arrow.
import QtQuick
import Kit

ListRow {
    id: row

    property bool isToggle: false
    property alias newText: badge.text

    Badge { id: badge; objectName: "NewBadge"; anchors.verticalCenter: parent.verticalCenter; visible: false }
    Switch { objectName: "ImgSwitch"; visible: row.isToggle }
    Icon { objectName: "ImgOpenPanel"; visible: !row.isToggle; width: 32; sprite: "ic_next"; tint: Theme.secondary }
}
