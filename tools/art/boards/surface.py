"""What every board shares: its size, grain, lighting and repeats."""

from sketch import element, place, rect

WIDTH = 750
HEIGHT = 1334


def grain(sketch, strength, frequency=0.8, tile=160, seed=1):
    """Light and dark specks. One small tile of noise repeats, since filtering the whole board takes seconds."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2, seed=seed,
                    stitchTiles="stitch")
    layers = ""
    for tone, sign in ((0, -1), (1, 1)):
        gain = strength * (2.5 if tone == 0 else 1)  # On a dark ground white specks show more than black ones.
        matrix = f"0 0 0 0 {tone} " * 3 + f"{sign * gain:.3f} 0 0 0 {-sign * gain / 2:.3f}"
        specks = sketch.define("filter", noise + element("feColorMatrix", values=matrix), x=0, y=0, width=1, height=1,
                               color_interpolation_filters="sRGB")
        layers += rect(0, 0, tile, tile, "#000", filter=specks)
    sketch.cover(sketch.pattern(tile, tile, layers))


def lamplight(sketch, lit, dim):
    """A ground that is brightest a little above the middle, as under a lamp."""
    sketch.cover(sketch.radial((0, lit), (0.2, lit), (1, dim), centre=(0.5, 0.42), radius=0.85))


def vignette(sketch, strength=0.45):
    stops = ((0.3 + 0.7 * step / 6, "#000", strength * (step / 6) ** 2) for step in range(7))
    sketch.cover(sketch.radial(*stops, centre=(0.5, 0.44), radius=0.8))


def half_drop(width, height, *motif):
    """The tile of a pattern whose `motif` stands on every corner and in the middle, upper rows behind lower ones."""
    spots = ((0, 0), (1, 0), (0.5, 0.5), (0, 1), (1, 1), (0.5, 1.5))
    return "".join(place(x * width, y * height, *motif) for x, y in spots)
