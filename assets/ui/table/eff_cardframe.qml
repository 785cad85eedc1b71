// The flash around a card that has landed on a column.
import QtQuick

Item {
    id: effect

    CardGlow {
        tint: "#FFF3C4"

        NumberAnimation on opacity { running: effect.visible; from: 0.9; to: 0; duration: 500; easing.type: Easing.InQuad }
    }
}
