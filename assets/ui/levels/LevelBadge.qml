// A level's badge with a seal that bears the word "Level" and its number.
import QtQuick
import Kit

Picture {
    width: 320
    height: width
    oversample: 1.25

    Box {
        x: parent.width - 112
        y: 24
        width: 120
        height: width
        radius: width / 2
        color: Theme.navy
        border { width: 4; color: Theme.gold }

        Label { objectName: "TextWord"; x: 8; y: 24; width: 104; height: 30; size: Theme.smallestSize; color: Theme.light }
        Label { objectName: "TextNumber"; x: 16; y: 48; width: 88; height: 56; size: 44; bold: true; color: Theme.gold }
    }
}
