"""The particles of the boards' live effects, and confetti."""

from boards.landscapes import PETAL
from jewellery import SNOWFLAKE_ARM, sparkle
from sketch import Sketch, around, circle, line, path, pen, place

SIZE = 32


def snow(sketch):
    return circle(0, 0, 15, sketch.glow("#fff", 0.6)) + place(0, 0, around(6, line(SNOWFLAKE_ARM, "#fff", 6)), scale=0.3)


def petal(sketch):
    return place(-6, 12, path(PETAL, sketch.linear("#FFE6EF", "#F58FB8")), scale=1.55, turn=26)


def firefly(sketch):
    return circle(0, 0, 16, sketch.glow("#DDF55E", 0.9)) + circle(0, 0, 3.2, "#FDFFDC")


def star(sketch):
    return circle(0, 0, 13, sketch.glow("#BFD4FF", 0.8)) + sparkle(0, 0, 30, "#FFFBEA")


def bubble(sketch):
    film = sketch.radial((0.55, "#CFF4FF", 0.05), (1, "#CFF4FF", 0.5))
    return circle(0, 0, 14, film, **pen("#E6FAFF", 1), stroke_opacity=0.8) + line("M-9-3a10 10 0 0 1 6-6", "#fff", 2.2)


def confetti(_):
    return path("M-9-13q8 2 15-1q5 13 3 27q-8-2-15 1q2-14-3-27Z", "#fff")


def pictures():
    for draw in (snow, petal, firefly, star, bubble, confetti):
        sketch = Sketch(SIZE, SIZE)
        yield sketch.add(place(SIZE / 2, SIZE / 2, draw(sketch))).picture("effects", f"fx_{draw.__name__}")
