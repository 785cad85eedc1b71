// The ground of a house ad in its topic's colours. It keeps the pointer from the game.
import QtQuick
import Kit

Backdrop {
    id: paper

    property color light: Theme.blue
    property color dark: Theme.navy

    coversScreen: false
    gradient: Gradient {
        GradientStop { position: 0; color: paper.light }
        GradientStop { position: 1; color: paper.dark }
    }
}
