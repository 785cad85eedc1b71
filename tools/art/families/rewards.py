"""What a player wins and spends, the lights around it, and the toolbar's coloured icons."""

from jewellery import (AMBER, AMETHYST, GOLD, HEART, IVORY, RUBY, SAPPHIRE, SILVER, SPADE, ONYX, coin,
                       faceted_star, polish, relief, sparkle, turned)
from sketch import (Sketch, around, centred, circle, disc, ellipse, gear, group, line, mirrored, path, pen, place,
                    polar, polygon, rect, rounded)

COIN_THICKNESS = 8

# Each heap, back to front: its stacks as (x, y, coins), then the coins that lean on them as (x, y, turn).
HEAPS = (
    ([(-18, 26, 5)], [(24, 20, 12)]),
    ([(4, 14, 7), (-36, 32, 4), (40, 30, 3)], [(6, 34, -10)]),
    ([(-20, 8, 7), (24, 6, 8), (-47, 30, 5), (48, 30, 5), (0, 30, 6), (-36, 52, 2), (40, 52, 2)], [(2, 42, 10)]),
)

# The prize wheel's slots of coins: the heap, and whether a wand comes with it.
WHEEL_PRIZES = {
    "coins100_magic1": (HEAPS[0], True),
    "coins300_magic1": (HEAPS[1], True),
    "coins_400": (HEAPS[1], False),
    "coins_600": (HEAPS[2], False),
}


def flat_coin(sketch):
    side = f"M-26 0v{COIN_THICKNESS}a26 10 0 0 0 52 0V0Z"
    milling = "".join(f"M{x} {10 * (1 - (x / 26) ** 2) ** 0.5 + 1.5:.1f}v5" for x in range(-21, 22, 6))
    return group(
        path(side, turned(sketch, GOLD._replace(base="#EFA91F", shade="#C4720B", light="#FFE27A")), **pen(GOLD.edge, 1.3)),
        line(milling, GOLD.edge, 1, opacity=0.35), ellipse(0, 0, 26, 10, polish(sketch, GOLD), **pen("#B96C0C", 1.1)),
        ellipse(0, 0, 18, 6.3, "#F5B526", **pen(GOLD.shade, 1.2)))


def coin_heap(sketch, stacks, leaning):
    wobble = (0, 1.5, -1, 1, -1.5)
    flat = (place(x + wobble[(level + x) % len(wobble)], y - level * COIN_THICKNESS, flat_coin(sketch))
            for x, y, count in stacks for level in range(count))
    upright = (place(x, y, coin(sketch), scale=0.58, turn=turn) for x, y, turn in leaning)
    top = min(y - count * COIN_THICKNESS for _, y, count in stacks)
    return place(0, -2, *flat, *upright, sparkle(-46, top + 4, 20, GOLD.light), sparkle(52, top + 16, 14, GOLD.light))


def wand(sketch):
    stick = group(relief(sketch, rounded(-6, -10, 12, 80, 5), AMETHYST, 1.8, turned(sketch, AMETHYST)),
                  relief(sketch, rounded(-7.5, 58, 15, 16, 4), GOLD, 1.6, turned(sketch, GOLD)),
                  relief(sketch, rounded(-7.5, 20, 15, 6, 2), GOLD, 1.4, turned(sketch, GOLD)))
    return group(place(14, -15, stick, place(0, 0, faceted_star(GOLD, inner=26), scale=0.6, turn=-26), turn=42),
                 sparkle(-27, -28, 22, "#FFF3B0"), sparkle(33, 26, 18, "#9FE4FF"), sparkle(-36, -4, 11, "#FFB9E3"),
                 sparkle(14, 38, 9))


def two_wands(sketch):
    return mirrored(place(14, 0, wand(sketch), scale=0.9, turn=-4))


def wheel_prize(sketch, heap, has_wand):
    coins = coin_heap(sketch, *heap)
    if not has_wand:
        return coins
    return place(24, -20, wand(sketch), scale=1.12, turn=-8) + place(-10, 20, coins, scale=0.92)


def bulb(sketch):
    glass = "M-12 24C-12 10-28 4-28-11A28 27 0 0 1 28-11C28 4 12 10 12 24Z"
    light = sketch.radial("#FFFDE6", "#FFE45C", "#FBB522", centre=(0.42, 0.35), radius=0.7)
    rays = (place(0, -10, line("M0-36v-6", "#FFE680", 4.5), turn=angle) for angle in (-112, -76, -40, 40, 76, 112))
    return group(
        *rays, relief(sketch, rounded(-7, 34, 14, 11, 5), ONYX, 1.5), relief(sketch, glass, GOLD, 2, light),
        line("M-4 23-9-2l5 4 4-6 4 6 5-4L4 23", AMBER.shade, 2.4, opacity=0.8),
        line("M-20-13a20 20 0 0 1 13-17", "#fff", 4),
        relief(sketch, rounded(-13, 23, 26, 16, 4), SILVER, 1.8, turned(sketch, SILVER)),
        line("M-12 29h24M-12 34h24", SILVER.edge, 1.2, opacity=0.6))


def gift(sketch):
    loop = relief(sketch, "M0-22C6-46 30-50 31-35C32-24 14-21 0-22Z", GOLD, 1.5) + path(
        "M6-24C12-34 22-38 23-33S14-25 6-24Z", GOLD.edge, opacity=0.6)
    spots = (sparkle(x, y, 9, RUBY.light, opacity=0.8) for x, y in ((-24, 14), (-17, 31), (18, 16), (25, 32)))
    return group(
        relief(sketch, rounded(-34, -8, 68, 51, 5), RUBY, 1.5), *spots,
        relief(sketch, "M-7-8H7V43H-7Z", GOLD, 1.2), rect(-34, -4, 68, 7, RUBY.edge, opacity=0.35), mirrored(loop),
        relief(sketch, rounded(-40, -22, 80, 19, 4), RUBY, 1.5), relief(sketch, "M-8-22H8V-3H-8Z", GOLD, 1.2),
        relief(sketch, rounded(-7, -30, 14, 11, 5), GOLD, 1.4), sparkle(41, -36, 12, GOLD.light),
        sparkle(-42, -32, 8, GOLD.light))


def cog(sketch):
    return relief(sketch, gear(8, 44, 33) + disc(13), SILVER, 2.6) + circle(0, 0, 22, **pen(SILVER.shade, 3))


def calendar(sketch):
    return group(
        relief(sketch, rounded(-39, -35, 78, 77, 11), IVORY._replace(edge=SILVER.edge), 2.4),
        relief(sketch, "M-39-12v-12q0-11 11-11h56q11 0 11 11v12Z", RUBY, 2.4),
        mirrored(relief(sketch, rounded(16, -44, 8, 19, 4), SILVER, 1.8)), place(0, 17, faceted_star(GOLD), scale=0.43))


def two_cards(sketch):
    def card(suit, material):
        paper = relief(sketch, rounded(-26, -37, 52, 74, 7), IVORY._replace(edge=SILVER.edge), 2.2)
        return paper + place(0, 0, path(suit, material.base), scale=0.38)

    return place(-15, -2, card(HEART, RUBY), turn=-15) + place(15, 3, card(SPADE, ONYX), turn=11)


def undo_arrow(sketch):
    arrow = "M-44-13-10-42V-25C26-27 44-8 43 11C42 30 27 41 6 43C18 35 22 26 20 16C17 3 5-1-10 0V17Z"
    return relief(sketch, arrow, SAPPHIRE._replace(light="#D5F1FF", base="#58BBFA", shade="#2474DC"), 2.6)


def question_mark(sketch):
    return group(relief(sketch, disc(43), SAPPHIRE, 2.6), line("M-14-12C-14-30 15-30 15-12C15-1 0-2 0 9", "#fff", 9),
                 circle(0, 25, 5.5, "#fff"))


def rays(size):
    sketch = Sketch(size, size)
    reach = size / 2
    fade = sketch.define("radialGradient", '<stop stop-color="#FFF0A8"/><stop offset=".35" stop-color="#F9C846" '
                         'stop-opacity=".6"/><stop offset="1" stop-color="#F5B82E" stop-opacity="0"/>',
                         cx=0, cy=0, r=reach, gradientUnits="userSpaceOnUse")
    wide = path(polygon([(0, 0), polar(reach, -6), polar(reach, 6)]), fade)
    thin = path(polygon([(0, 0), polar(reach, 13.5), polar(reach, 16.5)]), fade, opacity=0.6)
    return sketch.add(place(reach, reach, around(12, wide, thin), circle(0, 0, reach * 0.7, sketch.glow("#FFE28A", 0.8))))


def pictures():
    def fitted(name, size, draw):
        return centred(size, size, draw, scale=size / 102).picture("common", name)

    yield fitted("img_coin", 64, coin)
    yield fitted("img_coin_big", 160, coin)
    yield fitted("img_magic", 128, wand)
    yield fitted("img_hint", 128, bulb)
    yield fitted("img_gift", 160, gift)
    yield fitted("img_star", 96, lambda _: place(0, 4, faceted_star(GOLD, outer=47, inner=25)))
    for name, material in (("ic_star_color", GOLD), ("ic_star_gray", SILVER)):
        yield fitted(name, 96, lambda _, material=material: place(0, 4, faceted_star(material, outer=47, inner=25)))
    for number, heap in enumerate(HEAPS, 1):
        yield centred(160, 160, coin_heap, *heap).picture("common", f"img_coin_pile_{number}")
    for name, (heap, has_wand) in WHEEL_PRIZES.items():
        yield centred(120, 120, wheel_prize, heap, has_wand, scale=0.75).picture("dial", name)
    yield centred(120, 120, two_wands).picture("dial", "img_magic2")
    toolbar = {"settings": cog, "daily": calendar, "game": two_cards, "hint": bulb, "undo": undo_arrow,
               "help": question_mark}
    for name, draw in toolbar.items():
        yield fitted(f"img_bar_{name}", 72, draw)

    # Half the size at which it is shown: it is soft, and at full size decoding it would stall every reward screen.
    yield rays(320).picture("common", "img_rays")
    glow = Sketch(256, 256)
    yield glow.cover(glow.glow("#fff")).picture("common", "img_glow")
    glint = Sketch(48, 48)
    yield glint.add(circle(24, 24, 17, glint.glow("#fff", 0.7)), sparkle(24, 24, 47)).picture("common", "img_sparkle")
