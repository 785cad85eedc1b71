"""The pageantry of a won game: the hanging flag, the title ribbon and the heralds' trumpets."""

from jewellery import (CLUB, DIAMOND, GOLD, HEART, RUBY, SAPPHIRE, SPADE, bead, laurel, polish, relief, wire)
from sketch import Sketch, ellipse, group, line, mirrored, path, pen, place, rect, rounded

FLAG_WIDTH, FLAG_HEIGHT = 580, 840


def lying(sketch, material):
    """The paint of something round about a level axis, such as a rod."""
    return sketch.linear((0, material.base), (0.25, material.light), (0.55, material.base), (1, material.shade))


def flag_outline(inset):
    half, shoulder, tip = 276 - inset, 690 - inset * 0.5, 790 - inset * 1.1
    return f"M{-half} 0H{half}V{shoulder}Q{half * 0.45} {shoulder + 30} 0 {tip}Q{-half * 0.45} {shoulder + 30} {-half} {shoulder}Z"


def tassel(sketch):
    strands = "".join(f"M{x * 0.4} 22L{x} 44" for x in (-7, -2.5, 2.5, 7))
    return group(relief(sketch, "M-6 14H6L12 46Q0 51-12 46Z", GOLD, 1.2), line(strands, GOLD.edge, 1, opacity=0.5),
                 bead(sketch, 0, 9, 9, GOLD))


def flag():
    sketch = Sketch(FLAG_WIDTH, FLAG_HEIGHT)
    cloth = flag_outline(0)
    suits = ((18, 18, SPADE), (54, 54, CLUB), (54, 18, HEART), (18, 54, DIAMOND))
    damask = sketch.pattern(72, 72, *(place(x, y, path(suit, "#fff"), scale=0.2) for x, y, suit in suits), turn=45)
    folds = sketch.linear(*((step / 12, "#fff" if step % 2 else "#000", 0.04 if step % 2 else 0.12) for step in range(13)),
                          towards=(1, 0))
    crest = group(laurel(sketch, GOLD, 62), place(0, -4, relief(sketch, SPADE, GOLD, 3), scale=0.72))
    return sketch.add(place(
        FLAG_WIDTH / 2, 0,
        path(cloth, sketch.linear("#1F56BD", SAPPHIRE.shade, SAPPHIRE.edge)), path(cloth, damask, opacity=0.045),
        path(cloth, folds), path(cloth, sketch.linear((0, "#000", 0.45), (0.14, "#000", 0))),
        wire(flag_outline(5), GOLD, 10), line(flag_outline(24), GOLD.base, 2, opacity=0.7),
        place(0, 700, crest, scale=0.62), place(0, 786, tassel(sketch)), mirrored(place(272, 690, tassel(sketch))),
    )).picture("victory", "img_victory_flag")


def ribbon():
    sketch = Sketch(700, 170)
    tail = group(relief(sketch, "M236 54Q290 56 344 70L318 112L340 160Q290 146 236 144Z", RUBY._replace(
        light=RUBY.base, base=RUBY.shade, shade="#7E0D20"), 2), path("M236 144V112L286 122Z", RUBY.edge))
    band = "M-286 26Q0-6 286 26V124Q0 92-286 124Z"
    trim = (line(f"M-285 {y}Q0 {y - 32} 285 {y}", GOLD.base, 3) for y in (36, 114))
    cloth = sketch.linear("#F0505A", RUBY.base, RUBY.shade)
    return sketch.add(place(350, 0, mirrored(tail), relief(sketch, band, RUBY, 2.5, cloth), *trim,
                            filter=sketch.shadow(4, 3, 0.45))).picture("victory", "img_ribbon")


def trumpet():
    """A herald's trumpet with its pennant, sounding to the right."""
    sketch = Sketch(320, 170)
    brass = lying(sketch, GOLD)
    pennant = "M92 6H186V104L139 84L92 104Z"
    return sketch.add(place(
        0, 56,
        relief(sketch, pennant, RUBY, 2), line("M101 12V90L139 74L177 90V12", GOLD.base, 2.5),
        place(139, 42, path(SPADE, polish(sketch, GOLD)), scale=0.4),
        relief(sketch, "M8-12Q20-11 26-4H34V4H26Q20 11 8 12Z", GOLD, 1.2, brass),
        relief(sketch, "M30-5L190-8Q270-12 298-48V48Q270 12 190 8L30 5Z", GOLD, 2, brass),
        *(relief(sketch, rounded(x - 5, -12, 10, 24, 4), GOLD, 1.2, brass) for x in (54, 98, 180)),
        ellipse(299, 0, 13, 49, brass, **pen(GOLD.edge, 2)),
        ellipse(301, 0, 8, 41, sketch.radial("#3D1E02", GOLD.edge, GOLD.shade)),
        rect(110, -4.5, 60, 2.5, "#fff", opacity=0.7, rx=1),
        filter=sketch.shadow(3, 2, 0.4),
    )).picture("victory", "img_trumpet")


def pictures():
    yield from (flag(), ribbon(), trumpet())
