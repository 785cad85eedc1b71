"""Boards of glazed tile and printed ornament."""

from boards.surface import grain, half_drop, lamplight, vignette
from jewellery import LEAF
from sketch import around, circle, line, path, pen, place, polar, star


def star_and_cross(sketch):
    size = 150
    outline = star(8, size / 2, size / 2 * 0.765)
    glaze = sketch.radial("#178088", "#0F626F")
    flower = around(8, place(0, -9, path(LEAF, "#8FE0D6"), opacity=0.2)) + circle(0, 0, 5, "#E5C36B", opacity=0.4)
    tile = (path(outline, glaze, **pen("#082F3E", 4)) + place(0, 0, line(outline, "#8FE0D6", 1.5, opacity=0.3), scale=0.9)
            + place(0, 0, line(outline, "#08404F", 3, opacity=0.5), scale=0.68) + flower)
    cross = place(0, 0, around(4, place(0, -5, path(LEAF, "#E5C36B"), opacity=0.2)), turn=45)
    corners = (place(x, y, cross) for x in (0, size) for y in (0, size))
    sketch.cover("#104B64").cover(sketch.pattern(size, size, *corners, place(size / 2, size / 2, tile)))
    sketch.cover("#105868", opacity=0.5)
    grain(sketch, 0.12, 0.05)
    vignette(sketch, 0.55)


def gilded_fans(sketch):
    radius = 94
    gilt = "#D8B25A"
    ribs = "".join("M0 {}Q0 10 {:.1f} {:.1f}".format(radius, *polar(radius - 10, angle)) for angle in range(-72, 73, 18))
    fan = (circle(0, 0, radius, sketch.linear("#2B3140", "#12151D", "#12151D")) + line(ribs, gilt, 1, opacity=0.24)
           + circle(0, 0, radius - 1, **pen(gilt, 2), opacity=0.45) + circle(0, 0, radius - 10, **pen(gilt, 1), opacity=0.3))
    sketch.cover("#12151D").cover(sketch.pattern(2 * radius, 2 * radius, half_drop(2 * radius, 2 * radius, fan)))
    grain(sketch, 0.06)
    vignette(sketch, 0.5)


def indigo_waves(sketch):
    radius = 62
    lamplight(sketch, "#34479A", "#171F55")
    rings = (circle(0, 0, ring, **pen("#A9BEFF", 2.5), opacity=ring / radius) for ring in range(radius - 2, 8, -12))
    wave = circle(0, 0, radius, "#141C52") + "".join(rings)
    sketch.cover(sketch.pattern(2 * radius, radius, half_drop(2 * radius, radius, wave)), opacity=0.2)
    grain(sketch, 0.14)
    vignette(sketch)
