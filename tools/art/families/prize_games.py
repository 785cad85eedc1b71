"""The prize wheel, the lucky cards, and what the festival's screens show without the server."""

from jewellery import (AMBER, AMETHYST, EMERALD, GOLD, IVORY, RUBY, SAPPHIRE, bead, faceted_star, gem, polish, relief,
                       sparkle)
from sketch import Sketch, around, circle, disc, group, line, path, pen, place, polar, rect, rounded

SLOT_MATERIALS = (SAPPHIRE, RUBY, EMERALD, AMBER, AMETHYST)
SLOT_DEGREES = 360 / len(SLOT_MATERIALS)
ROLLER_RADIUS = 296
ROLLER_OVERLAP = 4
CHOSEN_SIZE = (400, 320)  # the slot and its blurred edge
# Large pictures come in quarters, which decode side by side: (right, lower, name).
QUARTERS = ((False, False, "top_left"), (True, False, "top_right"), (False, True, "bottom_left"),
            (True, True, "bottom_right"))
FRAME_RADIUS = 340
LAMP_RADIUS = 311
LAMPS = 20
LIT_LAMP_RADIUS = 28
HUB_SIZE = 72
CARD = (200, 288)


def wedge(radius):
    """The slot that points up."""
    x, y = polar(radius, SLOT_DEGREES / 2)
    return f"M0 0L{-x:.1f} {y:.1f}A{radius} {radius} 0 0 1 {x:.1f} {y:.1f}Z"


def square(radius):
    return Sketch(2 * radius, 2 * radius)


def roller_quarter(right, lower):
    """A quarter of the turning disc. The quarters decode side by side. They overlap a little where the disc is
    opaque, so that no seam shows however it turns, and the rim covers the overlap at the disc's edge."""
    size = ROLLER_RADIUS + ROLLER_OVERLAP
    sketch = Sketch(size, size)
    slots = (place(0, 0, path(wedge(ROLLER_RADIUS), sketch.linear(material.shade, material.base, material.light)),
                   turn=-SLOT_DEGREES * (index + 0.5))
             for index, material in enumerate(SLOT_MATERIALS))
    spoke = f"M0 0V{-ROLLER_RADIUS}"
    spokes = around(len(SLOT_MATERIALS), line(spoke, GOLD.edge, 9), line(spoke, GOLD.base, 6), line(spoke, GOLD.light, 2))
    centre = (ROLLER_OVERLAP if right else ROLLER_RADIUS, ROLLER_OVERLAP if lower else ROLLER_RADIUS)
    return sketch.add(place(*centre, *slots, spokes))


def chosen_slot():
    """The light over the slot that points up, from the top of the disc down to a little below its centre."""
    sketch = Sketch(*CHOSEN_SIZE)
    outline = wedge(ROLLER_RADIUS - 12)
    return sketch.add(place(CHOSEN_SIZE[0] / 2, ROLLER_RADIUS, path(outline, "#fff", opacity=0.16),
                            line(outline, GOLD.base, 18, filter=sketch.blur(7)), line(outline, "#fff", 8)))


def ring_quarter(right, lower):
    """A quarter of the wheel's rim. The quarters decode side by side and meet on whole pixels."""
    sketch = square(FRAME_RADIUS / 2)
    inner_shade = circle(0, 0, 288, sketch.radial((0.88, "#000", 0), (1, "#000", 0.4)))
    rim = circle(0, 0, LAMP_RADIUS, **pen(sketch.linear(RUBY.shade, RUBY.edge), 44))
    hoops = (relief(sketch, disc(outer) + disc(outer - 9), GOLD, 1.8) for outer in (337, 293))
    lamps = around(LAMPS, bead(sketch, 0, -LAMP_RADIUS, 9, AMBER))
    return sketch.add(place(0 if right else FRAME_RADIUS, 0 if lower else FRAME_RADIUS, inner_shade, rim, *hoops,
                            lamps))


def hub():
    sketch = square(HUB_SIZE)
    return sketch.add(place(HUB_SIZE, HUB_SIZE, relief(sketch, disc(58), GOLD, 2.5),
                            circle(0, 0, 45, polish(sketch, RUBY), **pen(GOLD.edge, 2)),
                            place(0, 2, faceted_star(GOLD), scale=0.68), filter=sketch.shadow(4, 5, 0.5)))


def lit_lamp():
    """The light of one of the rim's lamps."""
    sketch = square(LIT_LAMP_RADIUS)
    return sketch.add(circle(LIT_LAMP_RADIUS, LIT_LAMP_RADIUS, LIT_LAMP_RADIUS, sketch.glow("#FFE27A")),
                      circle(LIT_LAMP_RADIUS, LIT_LAMP_RADIUS, 9, "#FFFDF0"))


def pointer():
    sketch = Sketch(96, 120)
    drop = "M0 68L-28 16A32 32 0 1 1 28 16Z"
    return sketch.add(group(place(48, 40, relief(sketch, drop, GOLD, 2.5), gem(0, 0, 18, RUBY)), filter=sketch.shadow(4, 3, 0.5)))


def card(paper, *ornaments):
    """`paper` and `ornaments` take the sketch; the ornaments lie around the card's centre."""
    width, height = CARD
    sketch = Sketch(width, height)
    return sketch.add(relief(sketch, rounded(3, 3, width - 6, height - 6, 20), GOLD, 2),
                      rect(12, 12, width - 24, height - 24, paper(sketch), rx=13, **pen(GOLD.edge, 1.5)),
                      place(width / 2, height / 2, *(ornament(sketch) for ornament in ornaments)))


def card_rays(sketch):
    window = sketch.clip(rounded(-87, -131, 174, 262, 12))
    return group(around(16, path("M0 0L-17-170H17Z", "#fff", opacity=0.1)), clip_path=window)


def card_emblem(sketch):
    corners = (sparkle(x, y, 24, GOLD.light) for x in (-56, 56) for y in (-100, 100))
    return group(rect(-78, -122, 156, 244, rx=8, opacity=0.7, **pen(GOLD.base, 1.5)), *corners,
                 relief(sketch, disc(56), GOLD, 2), circle(0, 0, 48, AMETHYST.edge), place(0, 2, faceted_star(GOLD), scale=0.76))


def card_glow(sketch):
    return circle(0, -34, 88, sketch.glow(GOLD.base, 0.7))


def festival_entry():
    """Stands in for the festival's own picture."""
    sketch = Sketch(626, 200)
    stars = ((470, 60, 34), (540, 132, 52), (430, 150, 20), (590, 96, 16), (360, 36, 16), (300, 176, 12))
    sketch.cover(sketch.linear("#12808F", "#17449F", towards=(1, 0.3)))
    return sketch.add(place(540, 132, around(14, path("M0 0L-36-340H36Z", "#fff", opacity=0.05))),
                      *(sparkle(x, y, size, GOLD.light, opacity=0.55) for x, y, size in stars))


def spinner():
    dots = (circle(*polar(34, -36 * index), 3 + index * 0.55, "#fff", opacity=0.2 + index * 0.089) for index in range(10))
    return square(44).add(place(44, 44, *dots))


def pictures():
    for right, lower, name in QUARTERS:
        yield roller_quarter(right, lower).picture("dial", f"img_dial_roller_{name}")
        yield ring_quarter(right, lower).picture("dial", f"img_dial_frame_{name}")
    yield chosen_slot().picture("dial", "img_dial_choose")
    yield hub().picture("dial", "img_dial_hub")
    yield lit_lamp().picture("dial", "img_dial_lamp_lit")
    yield pointer().picture("dial", "img_dial_pointer")
    back = card(lambda sketch: sketch.radial(AMETHYST.base, AMETHYST.shade, radius=0.7), card_rays, card_emblem)
    yield back.picture("luckycard", "img_lucky_card_back")
    yield card(lambda sketch: sketch.linear(IVORY.light, IVORY.base), card_glow).picture("luckycard", "img_lucky_card_front")
    yield festival_entry().picture("festivalentry", "img_festival_entry")
    yield spinner().picture("festivalentry", "img_festival_spinner")
