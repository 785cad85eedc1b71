"""Jack, queen and king as half-length portraits: x runs from -51 to 51, y from 0 (top of the crown) to 104."""

from typing import Callable, NamedTuple

from sketch import group, line, mirrored, mix, path, place, polar, rounded, star

from .ornaments import blossom, leaf, petal, rose, rose_spray
from .pen import BLACK, WHITE, box, clipped, darker, flipped, lighter, oval, symmetric, tiled, wash
from .suits import CLASSIC, SUITS

JACK, QUEEN, KING = 11, 12, 13


class Colours(NamedTuple):
    """What one figure is painted with."""

    robe: str
    lining: str
    hair: str
    metal: str = "#F4BE3C"
    skin: str = "#FCDDC0"
    linen: str = WHITE
    ink: str = "#262233"
    lips: str = "#C8202F"


FACE = symmetric("M0 24C8 24 13 27 13 33L13 43C13 52 6 58.5 0 58.5")
SHOULDERS = symmetric("M0 58L11 60C22 65 35 66 40 76C44 84 46 95 47 108L0 108")
GOWN = symmetric("M0 64L9 65C16 69 26 68 32 72C42 76 43 88 40 94L43 108L0 108")


# Eyes, drawn for the right side and mirrored.
def open_eye(c):
    white = "M2.6 40.6Q5.8 36.9 9.6 40.2Q6.2 42.9 2.6 40.6Z"
    iris = clipped(white, wash(oval(6, 39.9, 1.85), c.ink)) + wash(oval(6.6, 39.3, 0.5), WHITE)
    return wash(white, WHITE) + iris + line("M2.6 40.5Q5.8 36.9 10 40.2", c.ink, 0.95) + _brow(c)


def dot_eye(c):
    return wash(oval(5.8, 40.3, 1.5, 1.9), c.ink) + _brow(c)


def lowered_eye(c):
    return line("M2.8 40Q6 43 9.6 39.8M9 40.6l1.3 .9M7.4 41.4l.7 1.3", c.ink, 0.85) + _brow(c)


def masked_eye(c):
    mask = path("M0 37.5C5 33 12 36 17 32C17 43 10 47 4 44Q2 42.5 0 42.5Z", c.ink, stroke=c.metal, stroke_width=0.7)
    return mask + wash("M3 40.4Q6 37.2 10 39.4Q7 42.8 3 40.4Z", WHITE) + wash(oval(6.3, 39.9, 1.4), c.ink)


def visor(c):
    return path("M0 36.5H15L13 43H4L0 41Z", c.lining) + line("M3.5 39.4H11", c.metal, 1.5)


def _brow(c):
    return line("M2.8 36Q6.2 33.9 10 36", darker(c.hair, 0.45), 1)


def _face(c, eye):
    shade = clipped(FACE, wash("M8 24C12 40 10 52 0 60H16V24Z", c.lips, 0.1))
    cheek = wash(oval(8, 47, 3, 2.2), c.lips, 0.17)
    nose = line("M-.6 42L-2 46.8Q-.4 48 1.4 47.2", c.ink, 0.65, opacity=0.7)
    return path(FACE, c.skin) + shade + mirrored(cheek + eye(c)) + nose


def _king_head(c, eye):
    beard = path(symmetric("M0 49C5 48 11 50 13 42C16 50 15 57 11 62C10 68 5 69 0 75"), c.hair)
    strands = line("M10.5 54Q10 59 7.5 62M4.5 59Q5 64 2.5 68", darker(c.hair, 0.3), 0.6)
    moustache = path("M0 48.6C4 46.4 7 50 12 48.6C10.5 54.5 3 54 0 51Z", lighter(c.hair, 0.2))
    return (
        _face(c, eye) + beard + wash(oval(0, 53.2, 3, 1.4), mix(c.lips, c.skin, 0.35)) + mirrored(strands + moustache)
    )


def _queen_head(c, eye):
    lips = wash(symmetric("M0 51.2Q1.5 49.9 4 51.6Q2.4 54.3 0 54.2"), c.lips)
    parting = path("M0 23C11 21 18 28 15 45C13 37 7 35 0 28.5Z", c.hair) + line(
        "M5 28Q12 31 14 36", darker(c.hair, 0.3), 0.6
    )
    return _face(c, eye) + lips + mirrored(parting + path(oval(13.8, 49, 1.7, 2.3), c.metal))


def _jack_head(c, eye):
    fringe = path("M-15 42C-18 20 18 20 15 42C13 38 12 35 11 31C4 35 -5 33 -9 31C-11 35 -13 38 -15 42Z", c.hair)
    return _face(c, eye) + line("M-3.8 51.4Q0 54 4 51", darker(c.lips, 0.15), 1.1) + fringe


def _long_hair(rank, c):
    halves = {
        KING: ("M0 24L14 26C20 32 18 42 21 49C26 57 20 65 13 62L0 62", "M16 36Q16 46 19 52Q21 58 17 58"),
        QUEEN: (
            "M0 20C14 19 21 28 20 40C20 48 26 52 25 60C24 65 28 68 25 73C20 79 10 74 9 68L0 66",
            "M17.5 42C17 52 23 55 21 62Q20 66 22 70M14 54Q18 62 15 68",
        ),
        JACK: ("M0 24L14 26C19 32 18 41 20 46C24 54 17 60 10 56L0 56", "M16 42Q20 52 15 53"),
    }
    outline, strands = halves[rank]
    return path(symmetric(outline), c.hair) + mirrored(line(strands, darker(c.hair, 0.3), 0.7))


def person(eye):
    """A head as (what lies behind the robe, what lies before it)."""
    fronts = {JACK: _jack_head, QUEEN: _queen_head, KING: _king_head}
    return lambda rank, c: (_long_hair(rank, c), fronts[rank](c, eye))


def animal(rank, c):
    """The storybook court: a fox, a cat and a lion."""
    fur = {JACK: "#F08A3C", QUEEN: "#F6EFE8", KING: "#F8CB72"}[rank]
    behind, markings = "", path(symmetric("M0 46C9 44 12 57 3 58L0 57"), WHITE, stroke="none")
    ear = path("M8 28L22 16Q25 28 19 38Z", fur) + wash("M13 29L20.5 22Q21.5 29 18.5 33Z", "#F29C9C")
    skull = symmetric("M0 25C12 25 20 33 20 44C20 55 10 61 0 61")
    if rank == KING:
        behind = place(0, 44, "".join(path(oval(*polar(22, turn), 8), "#C9702E") for turn in range(0, 360, 30)))
        ear = path(oval(17, 30, 5.5), fur) + wash(oval(17.5, 29.5, 2.6), "#F29C9C")
    if rank == JACK:
        skull = symmetric("M0 25C12 25 18 33 19 41L24 48C16 55 7 60 0 61")
        markings = clipped(skull, mirrored(wash("M0 51C5 50 6 43 24 45V62H0Z", WHITE))) + path(skull, "none")
    eye = wash(oval(8, 42, 2.4, 3), c.ink) + wash(oval(8.7, 41, 0.9), WHITE) + wash(oval(13, 49, 3, 2), c.lips, 0.3)
    muzzle = line("M0 50V52Q2.5 55.5 5 52.5", c.ink, 0.9) + line("M15 51l8 0M15 53.5l7 2.5", c.ink, 0.5)
    nose = wash(symmetric("M0 47.3Q5 47.3 0 51.3"), c.ink)
    return "", behind + mirrored(ear) + path(skull, fur) + markings + mirrored(eye + muzzle) + nose


def _jewels(c, y, xs, size):
    return "".join(path(oval(x, y, size), c.lining if i % 2 else c.robe, stroke_width=0.5) for i, x in enumerate(xs))


def _crown(c, variant):
    band = path(symmetric("M0 23.5Q9 23.5 15.5 25L14.6 31Q8 29.5 0 29.5"), c.metal) + _jewels(
        c, 27, (-10, -5, 0, 5, 10), 1.5
    )
    velvet = path(symmetric("M0 9C10 8 18 13 14 26L0 26"), c.robe)
    halves = (
        "M0 6Q2 17 6 19Q9 17 10.5 9Q12 17 15 18Q18 16 21 11L15.5 26L0 26",
        "M0 5L5 11L2.5 15Q5 21 9 20Q14 19 14 14L20 10L20.5 17L15.5 26L0 26",
    )
    tips = (((0, 5), (10.5, 8.5), (21, 10.5)), ((0, 4.5), (20.5, 9.5)))
    pearls = "".join(path(oval(x, y, 2), c.linen) for x, y in tips[variant])
    return velvet + path(symmetric(halves[variant]), c.metal) + mirrored(pearls) + band


def _tiara(c, variant):
    halves = (
        "M0 7Q2 15 5.5 17L9.5 11Q10.5 17 13 19L18 15L14 27Q7 23.5 0 23.5",
        "M0 6C5 10 6 13 5 17C8 12 12 12 12 19Q15 16 18 17L14 27Q7 23.5 0 23.5",
    )
    pearls = "".join(path(oval(x, y, 1.7), c.linen) for x, y in ((0, 6), (9.8, 11), (18, 15)))
    return path(symmetric(halves[variant]), c.metal) + mirrored(pearls) + place(0, 22, path(petal(9, 3.6), c.robe))


def _cap(c, variant):
    plume = path("M5 23C4 9 17 1 33 5C29 7 29 8 30 10C26 10 25 12 25 15C19 15 14 20 5 23Z", (c.linen, c.metal)[variant])
    felt = path("M-15 29C-27 25 -23 12 -6 11.5C8 11 20 17 15 27Z", c.robe)
    folds = line("M-12 25Q-15 19 -11 15M-3 23Q-4 18 -1 14.5", darker(c.robe, 0.35), 0.8)
    brim = path("M-16 26.5Q0 21 16 24.5L15.5 30Q0 26.5 -15 32Z", c.lining)
    return felt + folds + plume + line("M8 21Q14 9 27 6.5", c.ink, 0.5) + brim + path(oval(8, 25, 3), c.metal)


def regalia(rank, c, variant):
    return {JACK: _cap, QUEEN: _tiara, KING: _crown}[rank](c, variant)


def garlands(rank, c, variant):
    flowers = ((-14, 29, 4.5), (14, 29, 4.5), (-7.5, 25, 5), (7.5, 25, 5), (0, 23.5, 5.5))
    if rank == JACK:
        return _cap(c, variant) + place(8, 25, rose_spray(5.5, c.lips))
    base = _crown(c, variant) if rank == KING else place(0, -2, _tiara(c, variant))
    return base + "".join(
        place(x, y, rose_spray(size * (0.75 if rank == KING else 1), c.lips)) for x, y, size in flowers
    )


def spires(rank, c, variant):
    """A fan of blades, the taller the higher the rank."""
    turns = {JACK: (50, 25), QUEEN: (-54, 54, -27, 27, 0), KING: (-44, 44, -22, 22, 0)}[rank]
    blade = symmetric("M0 -31L5 -21L2 -4L0 -4") if rank == KING else petal(29, 7)
    fan = "".join(
        place(
            turn / 9, 33, path(blade, c.metal) + line("M0 -10V-23", c.robe, 1.2), scale=1 - abs(turn) / 400, turn=turn
        )
        for turn in turns
    )
    helmet = path(symmetric("M0 14C10 14 16 20 16 30L0 30"), c.robe) if rank == JACK else ""
    band = path(symmetric("M0 23L15.5 26L15 31L4 29.5L0 33"), c.metal)
    return fan + helmet + band + place(0, 27, path(star(2, 4.5, 3), (c.robe, c.lining)[variant]))


def _brocade(outline, c, suit):
    motifs = (
        wash(star(4, 2.4, 0.9), c.metal),
        blossom(2.2, c.metal, c.robe),
        line("M-4 0L0 -5L4 0L0 5Z", c.metal, 0.5),
        wash(oval(0, 0, 1.1), c.metal),
    )
    cloth = place(0, 84, tiled(8, 5, motifs[SUITS.index(suit)], stagger=True))
    return (
        path(outline, c.robe)
        + clipped(outline, cloth, wash("M30 60Q38 84 34 108H52V60Z", BLACK, 0.14))
        + path(outline, "none")
    )


def _badge(c, suit, y):
    return place(
        0,
        y,
        path(oval(0, 0, 8.6), c.metal)
        + wash(oval(0, 0, 6.8), c.linen)
        + place(0, 0, wash(CLASSIC[suit], c.robe), scale=0.1),
    )


def _king_robe(c, suit):
    tunic = path(box(-15, 62, 30, 46), c.lining) + line("M-13 74Q0 92 13 74", c.metal, 2.4, stroke_dasharray=".1 3")
    stole = path("M10 59C20 63 31 64 37 71C35 78 28 81 22 81L21 108H12C12 90 14 75 10 59Z", c.linen)
    tails = "".join(
        place(x, y, wash(petal(4.5, 1.6), c.ink)) for x, y in ((23, 72), (30, 75), (18, 79), (17, 90), (16.5, 101))
    )
    return _brocade(SHOULDERS, c, suit) + tunic + mirrored(stole + tails) + _badge(c, suit, 91)


def _queen_robe(c, suit):
    bodice = path(symmetric("M0 76L18 74L12 108L0 108"), c.lining) + mirrored(path("M17 74L21 74L15 108H11Z", c.metal))
    neck = path(symmetric("M0 54L5 54C5 63 8 65 18 68C16 77 7 80 0 81"), c.skin) + wash(
        "M-5 57H5V60Q0 63 -5 60Z", c.lips, 0.15
    )
    lace = path("M17 67L23 68C22 79 10 84 0 85V80C7 79.5 16 76 17 67Z", c.linen)
    necklace = line("M-7.5 65Q0 76 7.5 65", c.metal, 2.2, stroke_dasharray=".1 2.5") + path(
        oval(0, 73.5, 1.8, 2.4), c.robe
    )
    return _brocade(GOWN, c, suit) + bodice + neck + mirrored(lace) + necklace + _badge(c, suit, 93)


def _jack_robe(c, suit):
    slashes = "".join(
        place(x, y, path(petal(20, 3.4), c.metal), turn=turn) for x, y, turn in ((31, 93, -8), (40, 96, -18))
    )
    tabard = symmetric("M0 62L14 61L24 65L21 108L0 108")
    collar = path("M0 65L7 57.5L17 62L10 73Z", c.linen)
    neck = path(box(-5.5, 54, 11, 12), c.skin)
    buttons = line("M0 70V82", c.metal, 2.6, stroke_dasharray=".1 4.5")
    sleeves = path(SHOULDERS, c.lining) + mirrored(slashes)
    return (
        sleeves
        + _brocade(tabard, c, suit)
        + wash(box(-3, 64, 6, 44), c.lining)
        + neck
        + mirrored(collar)
        + buttons
        + _badge(c, suit, 91)
    )


def _held(rank, c, variant):
    """What the figure carries, upright along x = 0, with the hand."""
    steel = mix(c.linen, "#8FA0BC", 0.4)
    staff = path(box(-1.3, 36, 2.6, 72), c.metal)
    if rank == QUEEN:
        bloom = rose(8.5, c.lips) if variant else blossom(9, c.linen, c.metal)
        thing = (
            line("M0 96V58", "#3E7D4C", 1.6)
            + mirrored(place(0, 78, leaf(12, "#4E9A5C"), turn=38))
            + place(0, 56, bloom)
        )
    elif rank == KING and variant:
        blade = path(symmetric("M0 20L3.6 28L3.2 78L0 78"), steel) + line("M0 28V76", c.ink, 0.45)
        thing = (
            blade
            + path(box(-1.8, 80, 3.6, 18), c.metal)
            + path(rounded(-9, 77, 18, 4, 2), c.metal)
            + path(oval(0, 98, 2.8), c.metal)
        )
    elif rank == KING:
        orb = (
            path(oval(0, 39, 5.5), c.metal) + path(oval(0, 39, 2.4), c.robe) + path(rounded(-4, 45, 8, 3, 1.5), c.metal)
        )
        thing = staff + place(0, 29, path(star(4, 6, 2.2), c.metal)) + orb
    elif variant:
        thing = (
            path("M0 38L-4 37L-8 32Q-14 43 -8 54L-4 48L0 47L8 42.5Z", steel)
            + staff
            + place(0, 37, path(petal(18, 4), steel))
        )
    else:
        thing = path("M1 40H14L10 45.5L14 51H1Z", c.robe) + staff + place(0, 38, path(petal(20, 6), steel))
    return thing + path(rounded(-4.6, 83, 9.2, 10, 3.6), c.skin) + line("M-4 86.4H1M-4 89.6H1", c.ink, 0.45)


class Court(NamedTuple):
    """How a skin draws its figures."""

    colours: Callable  # (rank, suit) -> Colours
    stage: Callable  # (figure, Colours) -> the finished picture
    head: Callable = person(open_eye)
    headwear: Callable = regalia
    outline: float = 0.8

    def draw(self, rank, suit):
        c = self.colours(rank, suit)
        index = SUITS.index(suit)
        variant = int(suit in ("hearts", "spade"))
        behind, before = self.head(rank, c)
        robe = {JACK: _jack_robe, QUEEN: _queen_robe, KING: _king_robe}[rank](c, suit)
        tilt = {JACK: -4, QUEEN: 3, KING: 0}[rank]
        head = group(before, self.headwear(rank, c, variant), transform=f"rotate({tilt} 0 58)")
        parts = behind + robe + head + place(-34, 0, _held(rank, c, variant))
        figure = group(parts, stroke=c.ink, stroke_width=self.outline, stroke_linejoin="round")
        return self.stage(flipped(figure) if index // 2 else figure, c)
