"""The blank card of each skin, in card coordinates."""

from sketch import line, mirrored, place

from .ornaments import DARK_GOLD, GOLD, leaf, star_field
from .pen import HEIGHT, WHITE, WIDTH, blurred, card_outline, clipped, glowing, graded, lighter, oval, tiled, wash

CARD = card_outline()


def sheet(ground, edge, decoration=""):
    """A whole card: `ground`, then `decoration` drawn around the card's centre, then the hairline."""
    return ground + clipped(CARD, place(WIDTH / 2, HEIGHT / 2, decoration)) + line(card_outline(0.4), edge, 0.8)


def bright():
    return sheet(graded(CARD, WHITE, "#FFFEFB", "#F3F0E8"), "#9A9CA3")


def gold_leaf():
    brushing = line("".join(f"M-51 {y}l102 -40" for y in range(-74, 116, 3)), WHITE, 0.4, opacity=0.22)
    foil = graded(CARD, "#FFF3C0", "#F3D273", "#FBE9A8", "#DDAE45", slant=0.7)
    return sheet(foil, "#8A6116", brushing) + line(card_outline(2), "#FFF9DF", 0.9)


def picture_book(tint):
    dots = clipped("M-51 -28H51V74H-51Z", tiled(12, 8, wash(oval(0, 0, 1.2), tint, 0.45), stagger=True))
    hill = wash("M-51 56Q-26 44 0 55T51 52V74H-51Z", tint, 0.5)
    return sheet(wash(CARD, "#FFFBF0"), "#A8957F", dots + hill)


def parchment():
    laid_lines = line("".join(f"M-51 {y}h102" for y in range(-74, 74, 2)), "#9C7B45", 0.3, opacity=0.16)
    rule = line("M-46 -26V64Q-41 64 -41 69H0", "#8C6B3E", 0.7)
    return sheet(glowing(CARD, "#F8EED5", "#F3E5C4", "#DFC796"), "#8C6B3E", laid_lines + mirrored(rule))


def frosted(tint):
    shards = (
        wash("M-51 10L10 74H-51Z", tint, 0.2)
        + wash("M51 -20L-14 74H51Z", tint, 0.16)
        + wash("M-51 -30L51 44V74H20Z", WHITE, 0.4)
    )
    return sheet(graded(CARD, WHITE, lighter(tint, 0.78)), "#8492B4", shards) + line(
        card_outline(1.8), lighter(tint, 0.3), 1
    )


def lacquer():
    pinstripes = tiled(10, 14, line("M-5 0L0 -7L5 0L0 7Z", GOLD, 0.3, opacity=0.13))
    corners = mirrored(line("M-46 -24V60H-42V65H-37V69H0", DARK_GOLD, 0.7))
    return sheet(graded(CARD, "#2B2733", "#111015"), "#4A3A14", pinstripes + corners) + line(card_outline(1.6), GOLD, 1)


def deep_space(glow):
    disc = place(
        0,
        22,
        blurred(5, line(oval(0, 0, 52, 17), glow, 7, opacity=0.5)) + line(oval(0, 0, 48, 14), glow, 0.5),
        turn=-24,
    )
    return sheet(graded(CARD, "#1C1745", "#090720"), lighter(glow, 0.2), star_field(60, top=-28) + disc)


def linen():
    weave = tiled(6, 6, line("M-2 -1.5h3M1.5 0v3", "#5B6783", 0.4, opacity=0.1))
    return sheet(wash(CARD, "#FBFCFE"), "#8E97AB", weave)


def blush():
    fronds = "".join(
        place(x, y, leaf(11, "#BCD3B0"), turn=turn)
        for x, y, turn in ((45, 68, -80), (45, 68, -8), (45, 58, -30), (35, 69, -62))
    )
    return sheet(graded(CARD, "#FFFAF9", "#FCE1E6"), "#C08A96", mirrored(fronds)) + line(
        card_outline(2), "#EFC0C6", 0.7
    )
