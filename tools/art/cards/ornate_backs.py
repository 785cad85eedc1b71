"""Backs in the engraver's manner: a ground, a frame and a medallion. The origin is the card's centre."""

import math

from sketch import around, group, line, mirrored, path, place, polar, polygon, rounded, star

from .ornaments import DARK_GOLD, FOIL, GOLD, PALE_GOLD, beads, blossom, leaf, petal, rays, sparkle
from .pen import FIELD, WHITE, box, four_ways, glowing, graded, oval, staggered, symmetric, tiled, wash
from .suits import CLASSIC, FLARED, SUITS


def _rule(inset, colour, width=0.7, radius=3):
    return line(rounded(-47 + inset, -70 + inset, 94 - 2 * inset, 140 - 2 * inset, radius), colour, width)


def _guilloche(radius, depth, waves, strands, colour):
    """Interlaced wavy rings, as on a banknote."""
    ring = polygon(polar(radius + depth * math.sin(math.radians(waves * turn)), turn) for turn in range(0, 360, 2))
    return "".join(place(0, 0, line(ring, colour, 0.4), turn=360 / waves * i / strands) for i in range(strands))


def _scroll(colour):
    stem = line("M0 0C2 -12 10 -20 19 -19C28 -17 27 -6 20 -6C15 -6 14 -12 19 -13", colour, 1.2)
    leaves = "".join(
        place(x, y, wash(petal(size, size / 3), colour), turn=turn)
        for x, y, size, turn in ((5, -12, 10, -5), (12, -18, 8, 35), (23, -17, 8, 65), (3, -7, 9, 70))
    )
    return stem + leaves + wash(oval(19, -12.5, 1.5), colour)


def royal():
    deep, pale = "#12337F", "#DCE8FF"
    trellis = tiled(
        8,
        5.5,
        line("M-4 0L0 -5.5L4 0L0 5.5Z", "#7FA6F2", 0.35, opacity=0.5) + wash(oval(0, 0, 0.6), "#7FA6F2"),
        stagger=True,
    )
    corner = place(
        42,
        -65,
        path(oval(0, 0, 13), deep, stroke=pale, stroke_width=0.7) + staggered(12, wash(petal(11, 2.4), pale), 15),
    )
    frame = line(rounded(-45, -68, 90, 136, 3), deep, 7) + _rule(2.2, pale, 0.6) + _rule(5, pale, 0.9, 1)
    finial = (
        place(0, -33, mirrored(_scroll(pale)))
        + place(0, -44, wash(petal(17, 5), GOLD))
        + place(0, -38, wash(oval(0, 0, 1.6), GOLD))
    )
    rings = (
        wash(oval(0, 0, 32), deep)
        + line(oval(0, 0, 32), pale, 0.9)
        + beads(48, 29.6, 0.75, pale)
        + _guilloche(22.5, 4.6, 12, 4, pale)
    )
    heart = (
        graded(oval(0, 0, 17), *FOIL)
        + wash(oval(0, 0, 15.4), deep)
        + around(4, place(0, -8.4, wash(FLARED["spade"], PALE_GOLD), scale=0.125))
    )
    centre = heart + staggered(4, wash(oval(0, -11.5, 1), GOLD), 45) + wash(oval(0, 0, 1.6), GOLD)
    return (
        glowing(FIELD, "#2F68D6", "#173F9A") + trellis + four_ways(corner) + frame + around(2, finial) + rings + centre
    )


def twin_rosettes():
    red, cream = "#B51E2E", "#FFF1E4"
    ground = tiled(6, 6, line(oval(0, 0, 4.2), cream, 0.3, opacity=0.55))
    wheel = (
        wash(oval(0, 0, 26), red)
        + line(oval(0, 0, 26), cream, 1.1)
        + _guilloche(19, 5, 9, 5, cream)
        + around(12, wash(petal(12, 2.6), cream))
    )
    wings = mirrored(place(27, 0, wash(star(2, 13, 11), cream) + wash(star(2, 11, 9), red) + sparkle(6, cream)))
    return (
        wash(FIELD, red)
        + ground
        + line(box(-45, -68, 90, 136), red, 7)
        + _rule(2.4, cream)
        + _rule(5, cream, 0.5, 1)
        + around(2, place(0, -31, wheel + wash(oval(0, 0, 2.5), red)))
        + wings
    )


def laurel():
    quilting = tiled(14, 10, line("M-7 0L0 -10L7 0", "#0A3524", 0.8) + wash(oval(0, 10, 0.9), GOLD, 0.7), stagger=True)
    twig = place(0, 29, place(0, 0, leaf(11, GOLD), turn=-55) + place(0, 0, leaf(11, PALE_GOLD), turn=-118))
    wreath = mirrored("".join(place(0, 0, twig, turn=turn) for turn in range(140, 0, -17)))
    crown = graded(symmetric("M0 -15L6 -2L11 -10L13 -1L19 -7L14 10L0 10"), *FOIL) + wash(
        rounded(-14, 11.5, 28, 3, 1.5), GOLD
    )
    return (
        glowing(FIELD, "#1B7550", "#0C402C")
        + quilting
        + wash(oval(0, 0, 36), "#0C402C")
        + wreath
        + crown
        + _rule(3, GOLD, 1.1)
    )


def art_deco():
    lozenge = star(2, 52, 36)
    fan = place(0, -70, "".join(line(oval(0, 0, radius), GOLD, 0.7) for radius in (9, 12, 15)))
    nested = "".join(place(0, 0, line(lozenge, GOLD, 0.8 / size), scale=size) for size in (1, 0.9, 0.55))
    stone = graded(star(2, 22, 15), *FOIL) + wash(star(4, 13, 3.5), "#16141B")
    return (
        wash(FIELD, "#16141B")
        + rays(48, DARK_GOLD, 0.5)
        + around(2, fan)
        + wash(lozenge, "#16141B")
        + nested
        + stone
        + _rule(3, GOLD, 1, 0)
    )


def damask():
    ink = "#C9A6EE"
    flower = (
        mirrored(place(0, 9, _scroll(ink), scale=0.55))
        + place(0, 4, wash(petal(18, 5), ink))
        + place(0, 9, wash(petal(8, 3), ink), turn=180)
    )
    plaque = graded(oval(0, 0, 21, 27), *FOIL) + wash(oval(0, 0, 19, 25), "#35175C")
    lily = wash(petal(26, 7), PALE_GOLD) + mirrored(
        wash("M1.5 0C3 -16 15 -18 14 -8C13 -5 10 -5 9 -6C9 -10 5 -8 4 0ZM1.5 4H4Q5 8 8 8Q3 12 1.5 4Z", PALE_GOLD)
    )
    return (
        glowing(FIELD, "#62309B", "#35175C")
        + group(tiled(38, 23, flower, stagger=True), opacity=0.55)
        + plaque
        + place(
            0, 7, lily + wash(rounded(-6, 0.5, 12, 2.6, 1), GOLD) + place(0, 4, wash(petal(10, 3), PALE_GOLD), turn=180)
        )
        + _rule(3, GOLD)
    )


def mandala():
    layers = (
        (16, 62, 13, "#0E6E78"),
        (16, 45, 11, "#F4E6C4"),
        (16, 38, 9, "#E4673F"),
        (12, 28, 9, "#14939B"),
        (12, 20, 6, GOLD),
        (8, 12, 5, "#B9304A"),
    )
    flower = "".join(
        staggered(count, path(petal(length, width), colour), 180 / count * (i % 2))
        for i, (count, length, width, colour) in enumerate(layers)
    )
    outlined = group(flower, stroke="#083840", stroke_width=0.6)
    return (
        wash(FIELD, "#0A4A54")
        + outlined
        + beads(16, 50, 1.3, GOLD)
        + wash(oval(0, 0, 3), "#F4E6C4")
        + four_ways(place(47, 70, outlined, scale=0.42))
    )


def compass():
    ink = "#4A3420"
    rhumbs = around(32, line("M0 0V-90", ink, 0.3, opacity=0.4)) + tiled(
        20, 20, line("M0 0h20M0 0v20", ink, 0.25, opacity=0.3)
    )
    dial = (
        path(oval(0, 0, 31), "#F6EBCD", stroke=ink)
        + line(oval(0, 0, 26), ink, 0.5)
        + around(48, line("M0 -26V-29", ink, 0.5))
    )

    def point(length, colour):
        return group(
            path(f"M0 0L6 -7L0 {-length}Z", colour),
            path(f"M0 0L-6 -7L0 {-length}Z", "#FFF8E4"),
            stroke=ink,
            stroke_width=0.5,
        )

    needles = (
        staggered(4, point(28, "#2C5A70"), 45) + staggered(2, point(41, ink), 90) + around(2, point(56, "#A92F22"))
    )
    return (
        glowing(FIELD, "#EFDDB0", "#C9A468") + rhumbs + dial + needles + wash(oval(0, 0, 2.5), GOLD) + _rule(3, ink, 1)
    )


def porcelain():
    blue = "#1F4BA5"
    spray = place(0, -14, mirrored(_scroll(blue)), scale=0.72) + place(0, -33, blossom(6, blue, WHITE))
    centre = around(4, spray) + around(8, wash(petal(15, 4.5), blue)) + wash(oval(0, 0, 3), WHITE)
    swag = place(
        0,
        -56,
        blossom(6.5, blue, WHITE)
        + mirrored(place(8, 0, leaf(13, "#6F93D6"), turn=90) + place(27, 0, blossom(5, blue, WHITE))),
    )
    edging = line(rounded(-44, -67, 88, 134, 2), blue, 5, stroke_dasharray=".1 6")
    return wash(FIELD, "#F4F7FD") + centre + around(2, swag) + edging + _rule(0, blue, 6)


def four_suits():
    colours = ("#F0525C", "#F3EEE2") * 2
    marks = [place(0, 0, wash(CLASSIC[suit], colour), scale=0.13) for suit, colour in zip(SUITS, colours)]
    tile = marks[0] + place(20, 0, marks[1]) + place(20, 21, marks[2]) + place(0, 21, marks[3])
    return wash(FIELD, "#232838") + tiled(40, 42, tile) + _rule(0, "#232838", 7) + _rule(3, "#F3EEE2", 0.8)
