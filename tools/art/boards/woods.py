"""Boards of timber."""

import math
import random

from boards.surface import HEIGHT, WIDTH, grain, vignette
from sketch import curve, ellipse, group, line, mix, place, rect, rounded


def plank(sketch, chance, width, length, pale, dark):
    """An upright plank whose growth lines sway together and part around a knot."""
    knot_x, knot_y = chance.uniform(0.2, 0.8) * width, chance.uniform(0.1, 0.9) * length
    phase = chance.uniform(0, math.tau)

    def sway(x, y):
        nearness = math.exp(-((x - knot_x) / (width * 0.3)) ** 2 - ((y - knot_y) / (width * 0.55)) ** 2)
        parting = math.copysign(width * 0.1 * nearness, x - knot_x)
        return x + parting + width * 0.045 * math.sin(y / 130 + phase + x / 70) * (1 - nearness)

    growth = []
    x = -8
    while x < width + 8:
        points = [(sway(x, y), y) for y in range(-30, length + 60, 30)]
        colour = mix(pale, "#ffd9a8", 0.3) if chance.random() < 0.3 else mix(dark, "#000000", 0.5)
        growth.append(line(curve(points), colour, chance.choice((0.6, 0.9, 1.4, 3.5)), opacity=chance.uniform(0.08, 0.3)))
        x += chance.uniform(1.5, 5)
    rings = (ellipse(knot_x, knot_y, width * size, width * size * 3.2, dark, opacity=0.28) for size in (0.075, 0.05, 0.025))
    return group(
        rect(0, 0, width, length, mix(pale, dark, chance.uniform(0, 0.6))), *growth, *rings,
        line(f"M2 {length}V2H{width}", "#fff", 1.2, opacity=0.1),
        line(f"M0 0H{width}V{length}H0Z", "#160A03", 2.2, opacity=0.7), clip_path=sketch.clip(rounded(0, 0, width, length, 0)))


def walnut(sketch):
    chance = random.Random(4)
    width, length = WIDTH // 5, 960
    for x, joint in zip(range(0, WIDTH, width), (420, 900, 560, 380, 780)):
        for y in (joint - length, joint):
            sketch.add(place(x, y, plank(sketch, chance, width, length, "#7E502E", "#4A2A16")))
    grain(sketch, 0.2, "0.9 0.04")
    vignette(sketch, 0.5)


def herringbone(sketch):
    chance = random.Random(9)
    width, length = 56, 280
    sketch.cover("#2A170C")
    blocks = []
    for step in range(-22, 23):
        for band in range(-2, 3):
            x, y = step * width + band * length, step * width - band * length
            if abs(x + y) < HEIGHT:
                blocks.append(place(x, y + width, plank(sketch, chance, width, length, "#96693A", "#64401F")))
                blocks.append(place(x, y + width, plank(sketch, chance, width, length, "#875B31", "#58371B"), turn=-90))
    sketch.add(place(WIDTH / 2, HEIGHT / 2 - 120, *blocks, turn=45))
    grain(sketch, 0.1)
    vignette(sketch, 0.6)
