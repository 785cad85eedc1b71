"""Backs after cloth, tile and glass. The origin is the card's centre."""

from sketch import around, group, line, mirrored, path, place, polar, polygon, star

from .ornaments import GOLD, PALE_GOLD, blossom, leaf, petal, rose_spray
from .pen import FIELD, WHITE, box, four_ways, graded, oval, staggered, tiled, wash


def _seal(radius, ground, rim, emblem):
    return wash(oval(0, 0, radius), ground) + line(oval(0, 0, radius - 2), rim, 1) + emblem


def tartan():
    stripes = (
        (-9, 18, "#10261F", 0.55),
        (-2, 4, "#1B2F66", 0.7),
        (15.5, 1, PALE_GOLD, 0.8),
        (-12, 1, WHITE, 0.4),
        (11, 1, WHITE, 0.4),
    )
    sett = "".join(
        wash(box(x, -16, width, 32) + box(-16, x, 32, width), colour, opacity) for x, width, colour, opacity in stripes
    )
    twill = line("".join(f"M-51 {y}l102 -102" for y in range(-74, 176, 2)), "#000000", 0.4, opacity=0.2)
    brooch = _seal(18, "#10261F", GOLD, staggered(4, line(oval(0, -5.5, 4.5, 7), GOLD, 1.4), 45))
    return wash(FIELD, "#BD2630") + tiled(32, 32, sett) + twill + brooch


def waves():
    crest = "".join(
        path(oval(0, 0, radius), fill, stroke="#E9F3F7", stroke_width=0.8)
        for radius, fill in ((12, "#153E6B"), (9, "#1F5C8F"), (6, "#3585B0"), (3, "#7CC0D6"))
    )
    fish = path(
        "M0 -14C9 -12 15 -4 13 6C12 1 9 -2 5 -3C0 -4 -6 -5 -6 -10Q-5 -14 0 -14Z"
        "M13 4L17 11L12 9L8 12ZM3 -13L9 -17L8 -10Z",
        "#E2502F",
    )
    return tiled(24, 6.5, crest, stagger=True) + _seal(
        23, "#FBF3E2", "#153E6B", around(2, fish + wash(oval(-2, -10.5, 1), WHITE))
    )


def star_tiles():
    def eight_points(radius, colour):
        return path(star(8, radius, radius * 0.765), colour, stroke="#FBF3E2", stroke_width=1)

    tile = eight_points(15.5, "#17479A") + around(8, wash(petal(10, 2.6), "#FBF3E2")) + wash(oval(0, 0, 2.6), "#E8912D")
    return wash(FIELD, "#1AA0A0") + tiled(31, 31, tile + place(15.5, 15.5, wash(star(4, 5, 2.4), "#F5B82E")))


def honeycomb():
    cell = polygon(polar(8.6, turn) for turn in range(0, 360, 60))
    wing = place(2, -4, path(petal(17, 7), WHITE, stroke="#3A2508", stroke_width=0.6), turn=100) + line(
        "M1 -11Q2 -16 6 -16", "#3A2508", 0.8
    )
    body = (
        wash(oval(0, 5, 5.5, 10), "#3A2508")
        + line("M-4.6 2h9.2M-4.4 7h8.8M-2.4 11.5h4.8", "#FFC933", 2)
        + wash(oval(0, -4, 4.6) + oval(0, -9.5, 3.2), "#3A2508")
    )
    return (
        wash(FIELD, "#9C5A0C")
        + tiled(16.5, 14.3, graded(cell, "#FFD24D", "#EE9B16"), stagger=True)
        + _seal(24, "#FFF3CF", "#9C5A0C", mirrored(wing) + body)
    )


def peacock():
    vane = path("M0 20C-19 4 -13 -15 0 -17C13 -15 19 4 0 20Z", "#0F7A66", stroke="#063B3C", stroke_width=0.8)
    barbs = "".join(place(0, 8, line("M0 0V-19", "#6CD1A0", 0.35), turn=turn) for turn in range(-36, 37, 9))
    eye = (
        wash(oval(0, -5, 7, 8.5), "#DDAA3C")
        + wash(oval(0, -4.4, 5.2, 6.2), "#22B6C4")
        + wash(oval(0, -3.4, 3.2, 3.6), "#16226E")
    )
    return wash(FIELD, "#063B3C") + tiled(27, 19, vane + barbs + eye, stagger=True)


def kilim():
    def stepped(steps, colour):
        return wash(
            "".join(box(-3 * (steps - i) + 1.5, -4 * i - 2, 6 * (steps - i) - 3, 8 * i + 4) for i in range(steps)),
            colour,
        )

    cream, navy, ochre, rust = "#F3E3C3", "#1F3550", "#E0A036", "#B4442A"
    medallion = "".join(
        stepped(steps, colour)
        for steps, colour in ((12, navy), (10, cream), (9, rust), (7, ochre), (5, navy), (3, cream), (1, rust))
    )
    teeth = "".join(wash(polygon([(x - 4, 4), (x, -4), (x + 4, 4)]), cream) for x in range(-48, 49, 8))
    band = place(0, -60, wash(box(-51, -6, 102, 12), navy) + teeth + line("M-51 7.5H51M-51 -7.5H51", ochre, 1.4))
    return (
        wash(FIELD, rust) + medallion + around(2, band) + four_ways(place(33, 35, stepped(3, ochre) + stepped(1, navy)))
    )


def rose_window():
    lights = around(12, path(petal(43, 13), "#2B6FD6")) + staggered(12, path(oval(0, -37, 4.4), "#F5B82E"), 15)
    inner = (
        staggered(12, path(petal(29, 8), "#D62F4B"), 15)
        + around(6, path(oval(0, -10, 5.6), "#39B98A"))
        + path(oval(0, 0, 6), "#FFE28A")
    )
    glass = tiled(16, 24, path(star(2, 12, 8), "#43349B") + place(8, 12, path(star(2, 12, 8), "#7A4CC4")))
    trefoil = place(0, -56, around(4, path(oval(0, -5, 4.6), "#D62F4B")) + path(oval(0, 0, 3), "#FFE28A"))
    return group(
        glass, path(oval(0, 0, 44), "#7FD0F0"), lights, inner, around(2, trefoil), stroke="#1A1630", stroke_width=1.2
    )


def rose_garden():
    buds = place(17, 2, blossom(3.2, WHITE)) + place(17, 8, leaf(7, "#8DB58A"), turn=160)
    return wash(FIELD, "#24483F") + tiled(
        36, 25, place(0, 0, rose_spray(9.5, "#EC6F8F", "#5E9A70"), turn=-30) + buds, stagger=True
    )
