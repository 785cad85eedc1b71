// Scraps of coloured paper. The user gives them a `burst` or a `rate`.
import QtQuick

Particles {
    sprite: "fx_confetti"
    colors: [Theme.gold, "#FF5A66", "#4FA3FF", "#46D38A", "#C58BFF", "white"]
    life: 2
    size: 28
    speed: 620
    gravity: 620
    spin: 420
    sway: 12
    variation: 0.5
}
