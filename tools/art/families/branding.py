"""The application's icon and the emblem of the preload screen."""

from jewellery import CLUB, DIAMOND, GOLD, HEART, SPADE, crown, sparkle
from sketch import Sketch, around, circle, group, line, path, pen, place, rect, rounded, text

RED = ("#E8434C", "#B3162A")
BLACK = ("#3A4363", "#141824")


def card(sketch, rank, suit, ink):
    """A card 140 x 200 about the origin."""
    paint = sketch.linear(*ink)
    corner = text(rank, -49, -66, 31, ink[1]) + place(-49, -50, path(suit, ink[1]), scale=0.2)
    paper = rect(-70, -100, 140, 200, sketch.linear("#FFFFFF", "#F4EDDC"), rx=13, **pen("#CFC6B0", 1),
                 filter=sketch.shadow(3, 4, 0.45))
    return paper + around(2, corner) + place(0, 0, path(suit, paint), scale=0.82)


def fan(sketch, hand, spread, radius):
    """The cards of `hand` turned about a point `radius` below the origin."""
    first = -spread * (len(hand) - 1) / 2
    return group(*(place(0, radius, place(0, -radius, card(sketch, *held)), turn=first + spread * index)
                   for index, held in enumerate(hand)))


def app_icon():
    sketch = Sketch(256, 256)
    tile = rounded(8, 8, 240, 240, 54)
    hand = (("K", HEART, RED), ("A", SPADE, BLACK))
    return sketch.add(
        path(tile, sketch.radial("#2FB56B", "#147A45", "#0A4D2C", centre=(0.5, 0.3), radius=0.85)),
        line(rounded(17, 17, 222, 222, 46), sketch.linear(GOLD.light, GOLD.base, GOLD.shade), 3),
        place(128, 142, fan(sketch, hand, 24, 150), scale=0.72),
        place(166, 58, group(crown(sketch), filter=sketch.shadow()), scale=0.7, turn=14), sparkle(54, 52, 20, GOLD.light))


def logo():
    sketch = Sketch(420, 320)
    hand = (("J", DIAMOND, RED), ("Q", CLUB, BLACK), ("K", HEART, RED), ("A", SPADE, BLACK))
    return sketch.add(
        circle(210, 160, 160, sketch.glow("#FFE9A3", 0.4)), place(210, 184, fan(sketch, hand, 17, 210), scale=0.94),
        place(210, 47, group(crown(sketch), filter=sketch.shadow()), scale=1.02),
        sparkle(58, 62, 30, GOLD.light), sparkle(366, 58, 22, GOLD.light), sparkle(392, 92, 12), sparkle(30, 98, 12))


def pictures():
    yield app_icon().picture("common", "img_app_icon")
    yield logo().picture("common", "img_logo")
