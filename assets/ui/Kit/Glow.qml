// A soft glow to stand behind a prize, shown at several times its picture's size. A glow has no edge to lose, so a
// third of the pixels look the same and decode in a fraction of the time.
import QtQuick

Picture {
    sprite: "img_glow"
    oversample: 0.3
}
