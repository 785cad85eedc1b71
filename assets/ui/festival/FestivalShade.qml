// Darkens the left of a festival's picture, where its title stands. Drawn rather than decoded: it only runs across.
import QtQuick
import Kit

Box {
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: Qt.alpha(Theme.navy, 0.6) }
        GradientStop { position: 0.4; color: Qt.alpha(Theme.navy, 0.35) }
        GradientStop { position: 0.7; color: Qt.alpha(Theme.navy, 0) }
    }
}
