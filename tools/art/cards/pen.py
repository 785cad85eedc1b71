"""What the card art adds to the vocabulary of sketch.py. Every function returns SVG markup or path data."""

import re
import zlib

from sketch import around, element, group, mirrored, mix, path, place, rounded

WIDTH, HEIGHT, RADIUS = 102, 148, 9
WHITE, BLACK = "#FFFFFF", "#000000"


def wash(data, fill, opacity=1):
    """A fill that takes no outline from the group around it."""
    return path(data, fill, opacity=opacity, stroke="none")


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def card_outline(inset=0):
    return rounded(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, max(RADIUS - inset * 0.75, 2))


# What is printed on a back, around the card's centre.
FIELD = rounded(-47, -70, 94, 140, 6)


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C, from axis to axis) with its mirror image."""
    commands = re.findall("[LQC]", half)
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", half)]
    way_back = reversed([f"{-x:g} {y:g}" for x, y in zip(numbers[:-2:2], numbers[1:-2:2])])
    points_of = {"L": 1, "Q": 2, "C": 3}
    return half + "".join(c + " ".join(next(way_back) for _ in range(points_of[c])) for c in reversed(commands)) + "Z"


def flipped(body):
    return group(body, transform="scale(-1 1)")


def staggered(count, body, start):
    """`around`, beginning `start` degrees from the top."""
    return place(0, 0, around(count, body), turn=start)


def four_ways(body):
    return around(2, mirrored(body))


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, BLACK, share)


# Definitions are named after their content, so that pictures can be nested without their names clashing.
def _define(tag, body, **attributes):
    name = f"d{zlib.crc32(element(tag, body, **attributes).encode()):x}"
    return element(tag, body, id=name, **attributes), f"url(#{name})"


def _stops(colours):
    last = len(colours) - 1
    return "".join(element("stop", offset=f"{i / last:.3f}", stop_color=c) for i, c in enumerate(colours))


def graded(data, *colours, slant=0):
    """`data` filled with a gradient from top to bottom."""
    definition, paint = _define("linearGradient", _stops(colours), x2=slant, y2=1)
    return definition + path(data, paint)


def glowing(data, *colours):
    """`data` filled with a gradient from the middle outwards."""
    definition, paint = _define("radialGradient", _stops(colours), r=0.7)
    return definition + path(data, paint)


def clipped(data, *parts):
    definition, clip = _define("clipPath", element("path", d=data))
    return definition + group(*parts, clip_path=clip)


def blurred(amount, body):
    blur = element("feGaussianBlur", stdDeviation=amount)
    definition, effect = _define("filter", blur, x="-50%", y="-50%", width="200%", height="200%")
    return definition + group(body, filter=effect)


def tiled(step_x, step_y, tile, stagger=False):
    """`tile` repeated over a card's area around the origin, row after row from the top."""
    definition, reference = _define("g", tile)
    target = {"xlink:href": reference[4:-1]}
    columns, rows = int(WIDTH / 2 / step_x) + 2, int(HEIGHT / 2 / step_y) + 2
    copies = (
        element(
            "use", x=f"{(column + (row % 2 / 2 if stagger else 0)) * step_x:.2f}", y=f"{row * step_y:.2f}", **target
        )
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
    )
    return element("defs", definition) + "".join(copies)
