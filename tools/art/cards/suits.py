"""Suit marks, about 100 units across, around the origin: four cuts of outline and the finishes laid on them."""

import re

from sketch import group, line, mirrored, mix, path, place, polygon

from .ornaments import FOIL, GOLD, PALE_GOLD, rose_spray, sparkle
from .pen import WHITE, blurred, clipped, darker, graded, lighter, oval, symmetric, wash

SUITS = ("hearts", "clubs", "diamonds", "spade")


def is_red(suit):
    return suit in ("hearts", "diamonds")


def _cut(*halves):
    return {suit: symmetric(half) for suit, half in zip(SUITS, halves)}


CLASSIC = _cut(
    "M0 -25C4 -38 13 -45 25 -45C40 -45 49 -33 49 -19C49 6 19 23 0 49",
    "M0 -49C13 -49 22 -40 22 -28C22 -21 18 -14 11 -8C16 -11 21 -13 27 -13C40 -13 49 -3 49 10C49 23 39 32 27 32"
    "C17 32 9 27 3.5 17C4 33 9 43 17 49L0 49",
    "M0 -50Q17 -22 40 0Q17 22 0 50",
    "M0 -50C14 -28 45 -12 45 13C45 26 36 34 25 34C16 34 9 30 3.5 21C4 35 9 43 17 49L0 49",
)
PLUMP = _cut(
    "M0 -29C6 -38 14 -42 24 -42C39 -42 48 -30 48 -16C48 8 22 30 6 42Q3 44 0 44",
    "M0 -47C16 -47 26 -32 20 -16C36 -19 48 -7 48 8C48 30 20 38 7 23L13 42Q14 47 8 47L0 47",
    "M0 -48Q3 -48 6 -44L39 -5Q43 0 39 5L6 44Q3 48 0 48",
    "M0 -47Q3 -47 6 -44C20 -29 46 -14 46 9C46 32 19 38 7 24L13 42Q14 47 8 47L0 47",
)
FLARED = _cut(
    "M0 -20C2 -38 13 -46 25 -46C38 -46 46 -35 46 -22C46 6 8 14 0 50",
    "M0 -50C6 -43 19 -40 19 -27C19 -18 12 -11 6 -4C14 -9 22 -14 31 -12C42 -10 43 1 50 8C43 14 41 27 28 28"
    "C17 29 9 21 3 12C3 32 8 44 22 49L0 49",
    "M0 -50Q11 -16 41 0Q11 16 0 50",
    "M0 -50C7 -20 43 -14 43 13C43 25 35 32 25 32C15 32 7 26 3 16C3 34 9 44 22 49L0 49",
)
ANGULAR = _cut(
    "M0 -26L15 -43L34 -43L48 -26L48 -6L0 47",
    "M0 -49L20 -39L22 -21L12 -9L32 -14L48 -1L48 19L32 31L15 29L5 18L15 48L0 48",
    "M0 -50L22 -27L41 0L22 27L0 50",
    "M0 -50L45 0L45 20L32 33L16 33L5 22L15 48L0 48",
)


def flat(outline, colour):
    return wash(outline, colour)


def satin(outline, colour):
    return graded(outline, lighter(colour, 0.13), colour, darker(colour, 0.1), slant=0.4)


def embossed(outline, colour):
    fold = clipped(outline, wash("M0 -50H50V50H0Z", darker(colour, 0.3)))
    return line(outline, "#FFF6D2", 8) + wash(outline, lighter(colour, 0.06)) + fold + line(outline, "#7A5210", 1.5)


def painted(outline, colour):
    stitches = place(0, 0, line(outline, WHITE, 3, stroke_dasharray="6 8", opacity=0.85), scale=0.78)
    lower = clipped(outline, wash(oval(-14, -16, 52), lighter(colour, 0.14)))
    return wash(outline, colour) + lower + stitches + line(outline, darker(colour, 0.35), 3)


def woodcut(outline, colour):
    hatching = line("".join(f"M0 {y}l50 -22" for y in range(-44, 72, 7)), "#F1E3C2", 2.2)
    inlay = place(0, 0, clipped(outline, hatching) + line(outline, "#F1E3C2", 2.4), scale=0.8)
    return wash(outline, colour) + inlay


def faceted(outline, colour):
    """A cut stone; `outline` has straight edges only."""
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", outline)]
    rim = list(zip(numbers[::2], numbers[1::2]))
    table = [(x * 0.52, y * 0.52 - 2) for x, y in rim]
    facets = []
    for i in range(len(rim) - 1):
        (x0, y0), (x1, y1) = rim[i], rim[i + 1]
        light = ((x1 - x0) - (y1 - y0) * 0.6) / (abs(x1 - x0) + abs(y1 - y0))
        tone = lighter(colour, light * 0.55) if light > 0 else darker(colour, -light * 0.45)
        facets.append(path(polygon([rim[i], rim[i + 1], table[i + 1], table[i]]), tone))
    top = graded(polygon(table), lighter(colour, 0.5), colour, slant=1)
    stone = group(*facets, top, stroke=lighter(colour, 0.55), stroke_width=0.7)
    return (
        wash(outline, colour)
        + clipped(outline, stone)
        + line(outline, darker(colour, 0.3), 2)
        + place(-14, -20, sparkle(13))
    )


def gilded(outline, colour):
    enamel = (
        graded(outline, lighter(colour, 0.1), darker(colour, 0.35)) if colour != PALE_GOLD else graded(outline, *FOIL)
    )
    return line(outline, GOLD, 3) + place(0, 0, enamel, scale=0.86)


def neon(outline, colour):
    core = graded(outline, mix(colour, "#120E30", 0.25), mix(colour, "#120E30", 0.75))
    return blurred(3, line(outline, colour, 7)) + core + line(outline, lighter(colour, 0.5), 3.5)


def flowered(outline, colour):
    tendril = mirrored(line("M0 0C8 -8 20 -12 25 -4C27 1 21 3 20 -1", lighter(colour, 0.7), 1.6))
    return satin(outline, colour) + place(0, -4, tendril) + place(0, 1, rose_spray(16, "#F7A8BC", "#A9CFA0"))
