"""Boards of felt, weave and leather."""

import random

from boards.surface import grain, lamplight, vignette
from sketch import line, place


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
