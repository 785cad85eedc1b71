"""The settings in which a skin shows a court figure. They share the figure's coordinates."""

from sketch import around, line, mirrored, place, polar, polygon, rounded

from .ornaments import DARK_GOLD, GOLD, blossom, leaf, rays, rose, rose_spray, sparkle
from .pen import HEIGHT, WHITE, WIDTH, blurred, clipped, darker, graded, lighter, oval, symmetric, wash

PICTURE_HEIGHT = 104
# A card covered in a column shows the top 2.7 pixels of its picture, so every setting is drawn this much lower and
# leaves that band to the rank and the suit.
HEADROOM = 4
_CARD_FOOT = rounded(-WIDTH / 2 + 1, PICTURE_HEIGHT - HEIGHT - HEADROOM, WIDTH - 2, HEIGHT - 1, 8)


def _framed(window, backdrop, figure, scale, top):
    return clipped(window, backdrop, place(0, top, figure, scale=scale))


def open_air(figure, _):
    """The figure rises from the foot of the card."""
    return clipped(_CARD_FOOT, place(0, -1, figure, scale=1.03))


def niche(figure, c):
    arch = symmetric("M0 2C24 2 43 15 43 40L43 97L0 97")
    backdrop = wash(arch, darker(c.robe, 0.3)) + place(0, 42, rays(20, GOLD, 0.3))
    return _framed(arch, backdrop, figure, 0.92, 4) + line(arch, "#7A5210", 2.6) + line(arch, "#FFF0B8", 1.2)


def meadow(figure, c):
    sprigs = place(36, 62, leaf(18, "#7DB88A"), turn=20) + place(38, 22, blossom(5, c.metal, WHITE))
    return wash(oval(0, 54, 46, 47), lighter(c.lining, 0.68)) + sprigs + open_air(figure, c)


def double_ended(figure, c):
    panel = rounded(-42, 2, 84, 95, 2)
    half = clipped(
        polygon([(-50, -60), (50, -60), (50, -22), (22, -22), (-22, 22), (-50, 22)]),
        place(-16, -48, figure, scale=0.72),
    )
    sash = line("M-42 22H-22L22 -22H42", c.ink, 3.4) + line("M-42 22H-22L22 -22H42", c.metal, 2)
    return clipped(panel, wash(panel, c.linen), place(0, 49.5, around(2, half) + sash)) + line(panel, c.ink, 1)


def crystal(figure, c):
    stone = symmetric("M0 2L27 2L45 22L45 80L27 99L0 99")
    shards = "".join(
        wash(polygon([(0, 0), polar(80, turn), polar(80, turn + 30)]), lighter(c.robe, 0.5 + turn % 90 / 180))
        for turn in range(0, 360, 30)
    )
    glints = place(34, 26, sparkle(7)) + place(27, 14, sparkle(3.5))
    return _framed(stone, place(0, 46, shards), figure, 0.95, 3) + line(stone, c.robe, 2) + glints


def sunburst(figure, _):
    window = symmetric("M0 1L34 1L34 6L43 6L43 97L0 97")
    return _framed(
        window,
        place(0, 44, rays(32, DARK_GOLD, 0.55) + wash(oval(0, 0, 27), "#15131A") + line(oval(0, 0, 27), GOLD, 0.7)),
        figure,
        0.94,
        3,
    )


def eclipse(figure, c):
    halo = (
        blurred(3, line(oval(0, 43, 34), c.metal, 4))
        + wash(oval(0, 43, 33), "#05040F")
        + line(oval(0, 43, 33), c.metal, 1)
    )
    rim_light = blurred(1.5, line("M-45 102C-44 72 -32 68 -14 61H14C32 68 44 72 45 102", c.metal, 3))
    return halo + open_air(rim_light + figure, c)


def roundel(figure, c):
    disc = oval(0, 54, 45)
    return wash(disc, lighter(c.robe, 0.82)) + clipped(disc + "M-45 0V54H45V0Z", place(0, 1, figure, scale=0.98))


def cameo(figure, c):
    locket = oval(0, 50, 41, 48)
    flowers = mirrored(place(30, 86, rose_spray(7, c.lips), turn=-45) + place(19, 94, rose(5, "#F7A8BC")))
    return (
        _framed(locket, graded(locket, WHITE, lighter(c.robe, 0.7)), figure, 0.92, 5)
        + line(locket, "#D3A06B", 1.6)
        + flowers
    )
