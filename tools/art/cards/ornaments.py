"""Small motifs shared by faces and backs, each drawn around the origin."""

import random

from sketch import around, group, line, path, place, polar, polygon, star

from .pen import WHITE, darker, lighter, oval, symmetric, wash

GOLD, PALE_GOLD, DARK_GOLD = "#E9B63F", "#FBE7A6", "#A8741A"
FOIL = (PALE_GOLD, GOLD, DARK_GOLD, GOLD)


def petal(length, width):
    """Path data of a pointed leaf that grows upwards from the origin."""
    return symmetric(f"M0 0C{width} {-length * 0.3:.2f} {width} {-length * 0.65:.2f} 0 {-length}")


def leaf(length, colour):
    vein = line(f"M0 0V{-length * 0.75}", darker(colour, 0.3), length / 24)
    return wash(petal(length, length * 0.36), colour) + vein


def rose(radius, colour):
    lobe = "M0 0C-11 -3 -7 -11 0 -10C7 -11 11 -3 0 0Z"
    whorls = (
        place(0, 0, around(5, path(lobe, lighter(colour, tint))), scale=size, turn=turn)
        for size, turn, tint in ((1, 0, 0.3), (0.74, 36, 0.14), (0.5, 8, 0))
    )
    bud = path(oval(0, 0, 2.5), darker(colour, 0.12)) + path("M-1.3 .5A1.4 1.4 0 1 1 .4 1", "none")
    return place(0, 0, group(*whorls, bud, stroke=darker(colour, 0.3), stroke_width=0.55), scale=radius / 10)


def rose_spray(radius, colour, foliage="#6C9A6B"):
    return "".join(place(0, 0, leaf(radius * 1.9, foliage), turn=turn) for turn in (-100, 100)) + rose(radius, colour)


def blossom(radius, colour, eye=GOLD):
    petals = around(5, path("M0 0C-7 -4 -5 -10 -1.5 -10L0 -8.6L1.5 -10C5 -10 7 -4 0 0Z", colour))
    return place(0, 0, petals + wash(oval(0, 0, 2.2), eye), scale=radius / 10)


def sparkle(radius, colour=WHITE):
    return wash(star(4, radius, radius / 4), colour)


def beads(count, radius, size, colour):
    return around(count, wash(oval(0, -radius, size), colour))


def rays(count, colour, opacity=1):
    return around(count, wash(polygon([(0, 0), polar(110, -90 / count), polar(110, 90 / count)]), colour, opacity))


def star_field(count, top=-74, bottom=74):
    chance = random.Random(count)
    places = ((chance.uniform(-51, 51), chance.uniform(top, bottom)) for _ in range(count))
    return "".join(
        wash(oval(x, y, chance.choice((0.3, 0.4, 0.7))), WHITE, chance.choice((0.4, 0.9))) for x, y in places
    )
