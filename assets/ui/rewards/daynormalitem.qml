import QtQuick
import Kit

DayItem {
    id: day

    property int position: 0  // in the streak; the heap grows with it

    width: 188

    Picture { anchors.centerIn: parent; width: 128; height: width; sprite: "img_coin_pile_" + Math.min(3, 1 + Math.floor(day.position / 2)) }
}
