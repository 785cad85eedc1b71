"""The parts that the skies and landscapes are composed of. `chance` is the scene's own seeded generator."""

import math

from boards.surface import HEIGHT, WIDTH, grain
from jewellery import sparkle
from sketch import circle, curve, ellipse, group, line, mirrored, path, place, polar, polygon, polyline, rect

CLOSE_BELOW = f"L{WIDTH + 60} {HEIGHT}H-60Z"


def sky(sketch, horizon, *colours):
    sketch.cover(colours[-1]).add(rect(0, 0, WIDTH, horizon, sketch.linear(*colours)))


def starfield(chance, count, bottom):
    """Stars that fade towards `bottom`."""
    stars = []
    for index in range(count):
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, bottom)
        brightness = chance.uniform(0.3, 0.9) * (1 - (y / bottom) ** 3)
        is_bright = index % 30 == 0
        stars.append(sparkle(x, y, 11, opacity=brightness) if is_bright
                     else circle(x, y, chance.uniform(0.5, 1.4), "#fff", opacity=brightness))
    return group(*stars)


def orb(sketch, x, y, radius, colour, halo=0.4):
    """The sun or a full moon."""
    return circle(x, y, radius * 6, sketch.glow(colour, halo)) + circle(x, y, radius, colour)


def cloud(sketch, x, y, size, colour, opacity):
    outline = "M-110 0q6-16 30-15q8-22 36-18q16-26 46-14q18 6 24 22q26-8 40 10q34-4 50 15Z"
    return place(x, y, path(outline, sketch.linear((0, colour), (1, colour, 0.1))), scale=size, opacity=opacity)


def swell(chance, level, height, wavelength=520):
    """The height of rolling ground as a function of x."""
    first, second = chance.uniform(0, math.tau), chance.uniform(0, math.tau)
    pace = math.tau / wavelength
    return lambda x: level + height * (math.sin(x * pace + first) + 0.35 * math.sin(x * pace * 1.9 + second))


def land(sketch, ground, *colours):
    outline = curve([(x, ground(x)) for x in range(-60, WIDTH + 61, 30)])
    return path(outline + CLOSE_BELOW, sketch.linear(*colours, colours[-1]))


def mountain(sketch, chance, x, top, foot, lit, shaded, mist, snow=None):
    """A peak with a ragged lit face and a shaded one, which sinks into `mist` at its foot."""
    height = foot - top

    def edge(lean, roughness):
        steps = 12
        return [(x + height * (lean * (step / steps) ** 1.15 + chance.uniform(-roughness, roughness) * bool(step)),
                 top + height * step / steps) for step in range(steps + 1)]

    left, spine, right = edge(-1.3, 0.035), edge(0.2, 0.06), edge(1.3, 0.035)
    outline = polygon(left[::-1] + right)
    cap = ""
    if snow:
        snowline = [(x + height * step / 14, top + height * (0.3 + 0.1 * (step % 2) + chance.uniform(-0.05, 0.05)))
                    for step in range(-10, 11)]
        cap = path(polygon(snowline + [(x + height, top - 1), (x - height, top - 1)]), snow)
    haze = sketch.linear((0.3, mist, 0), (1, mist, 1))
    return group(path(outline, lit), cap, path(polygon(spine[::-1] + right), shaded, opacity=0.6), path(outline, haze),
                 clip_path=sketch.clip(outline))


def pine(x, y, height, colour, snow=None):
    tiers = ""
    for tier in range(5, 0, -1):
        top, reach = -100 + (tier - 1) * 14, 5 + tier * 5
        bough = f"M0 {top}q{reach * 0.4} 22 {reach} 31q{-reach * 0.4} 1 {-reach * 0.55} -3q{-reach * 0.2} 5 {-reach * 0.45} 4Z"
        tiers += mirrored(path(bough, colour, stroke=colour, stroke_width=0.4))
        if snow:
            tiers += path(f"M0 {top}q{-reach * 0.4} 22 {-reach} 30q{reach * 0.7} -4 {reach * 1.2} -15Z", snow)
    return place(x, y, rect(-2, -16, 4, 20, colour), tiers, scale=height / 100)


def pinewood(chance, ground, count, height, colour, snow=None, span=(0, WIDTH)):
    places = (chance.uniform(*span) for _ in range(count))
    return group(*(pine(x, ground(x) + height * 0.12, height * chance.uniform(0.65, 1.15), colour, snow) for x in places))


def ripples(chance, x, top, bottom, spread, colour, opacity=0.5):
    """The broken reflection of a light, which widens towards the viewer."""
    strokes = []
    y = top + 4
    while y < bottom:
        nearness = (y - top) / (bottom - top)
        reach = spread * (0.5 + nearness)
        strokes.append(ellipse(x + chance.uniform(-0.6, 0.6) * reach, y, chance.uniform(0.3, 1) * reach, 1 + nearness * 1.5,
                               colour, opacity=opacity * (1 - nearness)))
        y += 5 + nearness * 12
    return group(*strokes)


def birds(x, y, colour):
    bird = mirrored(path("M0 0Q6-9 16-5Q7-5 0 3Z", colour))
    flock = ((0, 0, 1), (44, -22, 0.8), (70, 12, 0.65), (-36, -30, 0.55))
    return group(*(place(x + right, y + down, bird, scale=size, turn=-8) for right, down, size in flock))


def grass(chance, ground, count, height, colour):
    blades = ""
    for _ in range(count):
        x, lean, tall = chance.uniform(0, WIDTH), chance.uniform(-0.4, 0.4) * height, chance.uniform(0.4, 1) * height
        blades += f"M{x:.0f} {ground(x) + 6:.0f}q0 {-tall * 0.6:.0f} {lean:.0f} {-tall:.0f}q{4 - lean:.0f} {tall * 0.4:.0f} {5 - lean:.0f} {tall:.0f}Z"
    return path(blades, colour)


def limbs(chance, x, y, angle, length, thickness, forks):
    """The forking limbs of a tree, each as (start, end, thickness)."""
    reach_x, reach_y = polar(length, angle)
    end = x + reach_x, y + reach_y
    yield (x, y), end, thickness
    if forks:
        side = chance.choice((-1, 1))
        for bend, share in ((side * chance.uniform(8, 20), 0.82), (-side * chance.uniform(28, 48), 0.62)):
            yield from limbs(chance, *end, angle + bend, length * share, thickness * share * 0.88, forks - 1)


def boughs(tree, colour):
    return group(*(line(polyline([start, end]), colour, thickness) for start, end, thickness in tree))


def finish(sketch, shade):
    """Darkens the foot of a scene for the toolbar's white labels, and hides the banding of its gradients."""
    sketch.cover(sketch.linear((0.74, shade, 0), (0.9, shade, 0.5), (1, shade, 0.7)))
    grain(sketch, 0.035)
