// The menu's entry to the festival challenge. The code shows the backgrounds of one of its five looks.
import QtQuick
import Kit

PointerArea {
    id: entry

    readonly property int radius: 24

    component Notice: Item {
        property alias icon: emblem.sprite
        property alias textName: label.objectName

        anchors { fill: parent; topMargin: 40 }
        visible: false

        Icon { id: emblem; x: 36; anchors.verticalCenter: parent.verticalCenter; width: 80; tint: Theme.gold }
        Label {
            id: label
            anchors { fill: parent; leftMargin: 140; rightMargin: 32; topMargin: 24; bottomMargin: 24 }
            horizontalAlignment: Text.AlignLeft
            size: 36
            bold: true
            color: Theme.light
        }
    }

    height: 200

    Item {
        anchors.fill: parent
        scale: entry.pressed ? 0.98 : 1

        Picture { anchors.fill: parent; visible: picture.sprite === ""; sprite: "img_festival_entry"; radius: entry.radius; fillMode: Picture.Stretch }
        Picture { id: picture; objectName: "ImgFestive"; anchors.fill: parent; radius: entry.radius; fillMode: Picture.Stretch }
        FestivalShade {
            objectName: "ObjFestiveStartBg"
            anchors.fill: parent
            radius: entry.radius

            FestivalTitle { objectName: "TxtFestiveTitle"; x: 24; y: 48; width: 380; height: 80; size: 38 }
            FestivalClock { x: 24; y: 132; textName: "TxtFestiveCountdown" }
        }
        Box {
            objectName: "ObjFestiveUnstartBg"
            anchors.fill: parent
            radius: entry.radius
            color: Qt.alpha(Theme.navy, picture.sprite === "" ? 0.2 : 0.68)

            Notice { objectName: "ObjFestiveLockBg"; icon: "ic_lock"; textName: "TxtFestiveLock" }
            Notice { objectName: "ObjFestiveEndBg"; icon: "ic_clock"; textName: "TxtFestiveEnd" }
            Notice { objectName: "ObjFestiveFailedBg"; icon: "ic_refresh"; textName: "TxtFestiveFailed" }
            Item {
                objectName: "ObjFestiveLoadingBg"
                anchors.fill: parent

                RotationAni {
                    objectName: "ImgLoading"
                    anchors.centerIn: parent
                    width: 88
                    height: width
                    speed: 0.75  // a turn in eight seconds

                    Picture { anchors.fill: parent; sprite: "img_festival_spinner" }
                }
            }
        }
        Box {
            x: 24
            y: 16
            width: corner.implicitWidth + 28
            height: 34
            radius: height / 2
            color: Theme.gold

            Label { id: corner; objectName: "TxtFestiveCorner"; anchors.centerIn: parent; size: 20; bold: true; font.capitalization: Font.AllUppercase }
        }
    }
    IconButton { objectName: "BtnFestiveGuide"; x: parent.width - width - 4; y: 4; icon: "ic_help"; color: Qt.alpha(Theme.navy, 0.75) }
}
