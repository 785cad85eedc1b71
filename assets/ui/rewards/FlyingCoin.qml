import QtQuick
import Kit

Picture { width: 96; height: width; sprite: "img_coin_big" }
