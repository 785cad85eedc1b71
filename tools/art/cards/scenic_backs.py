"""Backs that show a small picture. The origin is the card's centre."""

from sketch import around, line, mirrored, place, polygon, star

from .ornaments import FOIL, GOLD, PALE_GOLD, beads, blossom, leaf, petal, sparkle, star_field
from .pen import FIELD, WHITE, blurred, box, clipped, glowing, graded, oval, staggered, symmetric, wash


def _fir(x, y, size, colour):
    return place(x, y, wash(symmetric("M0 -24L5 -15L3 -15L8 -7L5 -7L10 1L1 1L1 6L0 6"), colour), scale=size)


def _cloud(x, y, size):
    return place(
        x, y, wash("M-14 0a5 5 0 0 1 3 -9a8 8 0 0 1 15 -2a6 6 0 0 1 9 4a3.6 3.6 0 0 1 0 7Z", WHITE, 0.92), scale=size
    )


def crescent():
    moon = graded("M6 -23A23.5 23.5 0 1 0 22 9A18 18 0 1 1 6 -23Z", *FOIL, slant=0.5)
    halo = (
        line(oval(0, 0, 31), GOLD, 0.6)
        + beads(36, 34.5, 0.7, GOLD)
        + staggered(4, place(0, -40, sparkle(3.5, GOLD)), 45)
    )
    pendant = line("M0 -37V-48", GOLD, 0.6) + place(0, -55, sparkle(8, PALE_GOLD))
    return (
        glowing(FIELD, "#26357F", "#0B1038")
        + star_field(90)
        + halo
        + moon
        + place(12, -7, sparkle(6, PALE_GOLD))
        + around(2, pendant)
    )


def peaks():
    far = wash(
        polygon([(-51, 12), (-33, -10), (-20, 4), (6, -30), (28, 2), (38, -8), (51, 8), (51, 74), (-51, 74)]), "#7B5A9E"
    )
    snow = wash("M6 -30L17 -14L10 -17L6 -10L1 -17L-7 -13Z", "#FFE9E0") + wash(
        "M6 -30L28 2L34 30H12L2 2L9 -12Z", "#3F3578", 0.35
    )
    near = wash("M-51 22L-28 10L-4 27L22 14L51 28V74H-51Z", "#463A7A") + graded(
        box(-51, 36, 102, 38), "#F4A884", "#5C4E96"
    )
    shore = wash("M-51 54Q-20 56 4 74H-51ZM51 60Q30 62 20 74H51Z", "#1C1B42") + line(
        "M-14 42H12M-4 47H22M-8 52H6", WHITE, 0.7, opacity=0.5
    )
    firs = "".join(_fir(*spot, "#1C1B42") for spot in ((-39, 52, 1.5), (-24, 58, 1), (39, 60, 1.2)))
    return (
        graded(box(-51, -74, 102, 96), "#3D4392", "#E87E8E", "#FFD596")
        + wash(oval(-20, -22, 12), "#FFF2C4")
        + far
        + snow
        + near
        + shore
        + firs
    )


def sailing():
    swell = "".join(
        place(shift, y, wash("M-66 0" + "q6 6 12 0" * 11 + "V60H-66Z", colour))
        for shift, y, colour in ((0, 34, "#2C8CC4"), (6, 45, "#1D6FAE"), (0, 56, "#155391"))
    )
    sails = (
        wash("M1 -40Q26 -10 29 21H1Z", WHITE)
        + wash("M-3 -32Q-14 0 -29 21H-3Z", "#E8503F")
        + wash("M1 4H26L27.5 11H1Z", "#F5B82E")
    )
    boat = (
        sails
        + line("M-1 -47V26", "#4A3420", 1.4)
        + wash("M0 -47L11 -44L0 -41Z", "#E8503F")
        + wash("M-31 25H33L23 40H-22Z", "#17305C")
    )
    gulls = line("M-38 -22q3 -3 5 0q2 -3 5 0M28 -30q2 -2 4 0q2 -2 4 0", "#17305C", 0.7)
    return (
        graded(FIELD, "#4FB0E8", "#CDEEFA", WHITE)
        + _cloud(-26, -48, 1)
        + _cloud(32, -52, 0.7)
        + gulls
        + wash(box(-51, 22, 102, 52), "#56B2DB")
        + place(0, 0, boat, turn=-4)
        + swell
    )


def cherry_branch():
    bough = line("M-51 52C-28 40 -20 20 -8 4C2 -10 16 -24 30 -52", "#4B2A2A", 3) + line(
        "M-20 21Q4 26 28 16M-4 -2Q-22 -16 -24 -42M14 -25Q26 -22 38 -26", "#4B2A2A", 1.5
    )
    places = (
        (-24, -42, 9),
        (-19, -18, 7),
        (28, -50, 8),
        (10, -22, 10),
        (36, -25, 6),
        (-6, 5, 8),
        (27, 16, 10),
        (6, 25, 6),
        (-30, 36, 9),
    )
    flowers = "".join(
        place(x, y, blossom(size + 0.7, "#C94B78") + blossom(size, "#FFF0F4", "#E0527F"), turn=x * 7)
        for x, y, size in places
    )
    falling = "".join(
        place(x, y, wash(petal(6, 3), WHITE), turn=x * 9)
        for x, y in ((12, 52), (30, 44), (-8, 60), (34, 62), (-38, -4))
    )
    return graded(FIELD, "#F9B9CB", "#E9799F") + wash(oval(0, -6, 33), "#FFE4DC", 0.8) + bough + flowers + falling


def snowflake():
    arm = (
        line("M0 0V-36", WHITE, 2)
        + mirrored(line("M0 -14L9 -21M0 -22L7 -28M0 -29L4 -33M0 -9L7.8 -4.5", WHITE, 1.4))
        + place(0, -38, wash(star(2, 3.5, 2.2), WHITE))
    )
    flake = around(6, arm)
    small = "".join(
        around(2, place(x, y, flake, scale=size, turn=x))
        for x, y, size in ((-29, -52, 0.27), (27, -48, 0.18), (2, -59, 0.12))
    )
    return glowing(FIELD, "#63B6EA", "#1F5CA8") + star_field(70) + flake + small


def ringed_planet():
    globe = oval(0, 0, 22)
    belts = clipped(globe, line("M-24 -11Q0 -5 24 -11M-24 -2Q0 4 24 -2M-24 11Q0 17 24 11", "#B3503C", 3, opacity=0.5))
    near_ring = line("M-41 0A41 10 0 0 0 41 0", "#FBE1B0", 3.4) + line("M-35 0A35 7 0 0 0 35 0", "#D99A6C", 1.4)
    planet = (
        place(0, 0, near_ring, turn=180) + graded(globe, "#FFD9A0", "#E8834F", "#7A2F55", slant=0.5) + belts + near_ring
    )
    nebula = blurred(12, wash(oval(-24, -44, 26), "#A03CC8", 0.6) + wash(oval(28, 48, 26), "#1E8ED6", 0.6))
    moons = (
        wash(oval(25, -46, 5), "#BFE0F5")
        + wash(oval(-27, 46, 3), "#F5C4D8")
        + place(-28, -48, sparkle(5))
        + place(22, 52, sparkle(4))
    )
    return wash(FIELD, "#150F38") + nebula + star_field(110) + place(0, 0, planet, turn=-22) + moons


def butterfly():
    ink = "#241A2E"
    fore = "M2 -3C8 -24 26 -36 37 -31C41 -20 33 -3 24 1Z"
    hind = "M2 -1L23 2C34 10 30 27 19 30C9 30 3 14 2 -1Z"
    veins = line("M3 -3L31 -26M3 -3L32 -13M3 0L24 14M3 0L16 25", ink, 0.8)
    spots = "".join(
        wash(oval(x, y, 0.9), WHITE)
        for x, y in ((36, -29), (37, -23), (35, -16), (32, -9), (29, 13), (28, 21), (23, 27.5))
    )
    wing = (
        graded(fore, "#FFC23D", "#F2682A")
        + graded(hind, "#F2682A", "#FFC23D")
        + line(fore + hind, ink, 3.4)
        + veins
        + spots
    )
    insect = mirrored(wing + line("M0 -10Q3 -22 9 -26", ink, 0.8)) + wash(oval(0, 3, 2.8, 15), ink)
    sprig = place(
        0,
        -54,
        mirrored(place(5, 0, leaf(17, "#4E9A78"), turn=82) + place(29, 0, blossom(4, WHITE))) + blossom(7, WHITE),
    )
    return glowing(FIELD, "#D6F2DF", "#6DBBA0") + around(2, sprig) + insect
