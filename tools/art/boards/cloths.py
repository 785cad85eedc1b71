"""Boards of felt, weave and leather."""

import random

from boards.surface import grain, half_drop, lamplight, vignette
from jewellery import CLUB, DIAMOND, HEART, LEAF, SPADE
from sketch import circle, group, line, mirrored, path, place, rect


def nap(sketch, light, dark):
    """The loose fibres on felt."""
    tile = 250
    chance = random.Random(7)
    fibres = []
    for index in range(900):
        fibre = line(f"M0 0q3 {chance.uniform(-3, 3):.1f} {chance.uniform(4, 9):.1f} 0", (light, dark)[index % 2], 0.5)
        fibres.append(place(chance.uniform(0, tile), chance.uniform(0, tile), fibre, turn=chance.uniform(0, 360)))
    sketch.cover(sketch.pattern(tile, tile, *fibres), opacity=0.13)
    grain(sketch, 0.15)


def green_felt(sketch):
    lamplight(sketch, "#1C8450", "#0B5232")
    nap(sketch, "#9BE8B8", "#01230F")
    vignette(sketch, 0.38)


def blue_felt(sketch):
    lamplight(sketch, "#2463AE", "#10336B")
    suits = (place(x, y, path(suit, "#061C45"), scale=0.34)
             for x, y, suit in ((30, 30, SPADE), (150, 30, HEART), (90, 90, DIAMOND), (210, 90, CLUB),
                                (30, 150, HEART), (150, 150, SPADE), (90, 210, CLUB), (210, 210, DIAMOND)))
    sketch.cover(sketch.pattern(240, 240, *suits), opacity=0.2)
    lattice = line("M0 120 120 0M60 0l60 60M0 60l60 60", "#BFDCFF", 1.2, stroke_dasharray="4 4.485")
    sketch.cover(sketch.pattern(120, 120, lattice), opacity=0.13)
    nap(sketch, "#B5D6FF", "#03122E")
    vignette(sketch)


def damask(sketch):
    lamplight(sketch, "#86203A", "#4A0D20")
    silk = "#FFB9A8"
    scrolls = ("M0 46C10 20 44 30 46 4C47-12 26-14 26 0q1 7 8 5M0 52C14 44 30 52 26 64q-4 7-10 2"
               "M4-30C16-36 28-44 22-56q-5-6-10 0")
    leaves = ((0, 20, 0, 2), (3, 22, 32, 1.35), (0, -42, 0, 1.4), (0, 58, 180, 1.1), (40, 22, 115, 0.8),
              (42, -10, 25, 0.8), (16, -34, 70, 0.75))
    motif = mirrored(line(scrolls, silk, 3.2), circle(0, 36, 5, silk),
                     *(place(x, y, path(LEAF, silk), turn=turn, scale=size) for x, y, turn, size in leaves))
    ogee = line("M0-125C0-75 94-62 94 0S0 75 0 125", silk, 1.6)
    sketch.cover(sketch.pattern(188, 250, half_drop(188, 250, motif, mirrored(ogee))), opacity=0.1)
    grain(sketch, 0.12)
    vignette(sketch)


def linen(sketch):
    lamplight(sketch, "#587082", "#2F3F4E")
    chance = random.Random(3)
    tile, pitch = 240, 3

    def threads():
        return group(*(rect(at, 0, chance.uniform(0.6, 1.7), tile, ("#fff", "#000", "#000")[at // pitch % 3],
                            opacity=chance.uniform(0.03, 0.17)) for at in range(0, tile, pitch)))

    sketch.cover(sketch.pattern(tile, tile, threads(), place(tile, 0, threads(), turn=90)))
    grain(sketch, 0.16, "0.05 0.7")
    grain(sketch, 0.16, "0.7 0.05")
    vignette(sketch)


def tartan(sketch):
    sketch.cover("#16483C")
    tile = 252
    sett = ((0, 84, "#14265C"), (84, 14, "#060D1A"), (238, 14, "#060D1A"), (28, 5, "#060D1A"), (51, 5, "#060D1A"),
            (140, 5, "#A8323A"), (191, 5, "#A8323A"), (166.5, 3, "#D9B64A"))
    warp = group(*(rect(at, 0, width, tile, colour) for at, width, colour in sett), opacity=0.5)
    sketch.cover(sketch.pattern(tile, tile, warp, place(tile, 0, warp, turn=90)))
    twill = rect(0, 0, 2, 4, "#000", opacity=0.2) + rect(2, 0, 1, 4, "#fff", opacity=0.06)
    sketch.cover(sketch.pattern(4, 4, twill, turn=45))
    grain(sketch, 0.12)
    vignette(sketch)


def buttoned_leather(sketch):
    width, height = 188, 252
    cushion = "M0-126 94 0 0 126-94 0Z"
    swell = sketch.radial("#8A4A2B", "#733A21", "#4A2212", centre=(0.46, 0.42), radius=0.56)
    panels = half_drop(width, height, path(cushion, swell), line(cushion, "#30150A", 2),
                       place(0, 0, line(cushion, "#C98E5F", 1.1, stroke_dasharray="5 5", opacity=0.4), scale=0.92))
    button = circle(0, 0, 38, sketch.glow("#1B0A04", 0.7)) + circle(
        0, 0, 10, sketch.radial("#A8673F", "#4A2212", centre=(0.38, 0.3), radius=0.7))
    buttons = (place(x * width, y * height, button) for x, y in ((0.5, 0), (0, 0.5), (1, 0.5), (0.5, 1)))
    sketch.cover("#4A2212").cover(sketch.pattern(width, height, panels, *buttons))
    grain(sketch, 0.17, 0.45)
    vignette(sketch, 0.55)


def basket_weave(sketch):
    cell, reeds = 64, 4
    pitch = cell / reeds
    round_reed = sketch.linear("#8E7742", "#7A6335", "#584422")
    dips = sketch.linear((0, "#1E1405", 0.5), (0.25, "#1E1405", 0), (0.75, "#1E1405", 0), (1, "#1E1405", 0.5),
                         towards=(1, 0))
    bundle = group(*(rect(0, reed * pitch + 0.5, cell, pitch - 1, round_reed, rx=2) for reed in range(reeds)),
                   rect(0, 0, cell, cell, dips))
    tile = (bundle, place(cell, cell, bundle), place(2 * cell, 0, bundle, turn=90), place(cell, cell, bundle, turn=90))
    sketch.cover("#403016").cover(sketch.pattern(2 * cell, 2 * cell, *tile)).cover("#5C4824", opacity=0.35)
    grain(sketch, 0.13)
    vignette(sketch, 0.55)
