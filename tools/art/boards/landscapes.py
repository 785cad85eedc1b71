"""Boards that look out over land. Their detail lies below the first rows of cards and above the toolbar."""

import random

from boards.scenery import (CLOSE_BELOW, birds, boughs, cloud, finish, grass, land, limbs, mountain, orb, pine, pinewood,
                            ripples, sky, starfield, swell)
from boards.surface import HEIGHT, WIDTH
from jewellery import LEAF
from sketch import around, circle, ellipse, group, line, mix, path, place, rect

PETAL = "M0 0C-8-5-8-14-3-17L0-14 3-17C8-14 8-5 0 0Z"


def mountain_dawn(sketch):
    chance = random.Random(2)
    sky(sketch, 860, "#1B3566", "#2F568C", "#6879A8", "#E8A890")
    sketch.add(starfield(chance, 50, 380), orb(sketch, 300, 720, 40, "#FFE9C4", 0.6),
               cloud(sketch, 130, 590, 1.2, "#F6C9C0", 0.3), cloud(sketch, 630, 520, 1.5, "#F6C9C0", 0.22))
    for x, top in ((700, 690), (100, 680), (490, 620)):
        sketch.add(mountain(sketch, chance, x, top, 930, "#6873A6", "#3B4880", "#8389B3", "#F4DDDD"))
    for level, height, colour, mist in ((900, 34, "#4A6394", "#7181AB"), (985, 56, "#2F4C78", "#4D6892"),
                                        (1085, 90, "#1A3354", "#27446A")):
        ground = swell(chance, level, 24, 700)
        sketch.add(pinewood(chance, ground, 3600 // height, height, colour), land(sketch, ground, colour, mist, mist))
    sketch.add(pine(40, 1260, 340, "#0D1E36"), pine(130, 1290, 250, "#0D1E36"), pine(715, 1270, 310, "#0D1E36"),
               birds(190, 650, "#2C3A68"))
    finish(sketch, "#0A172C")


def cabin(sketch, x, y):
    window = rect(0, 0, 16, 16, "#FFD67A") + line("M8 0v16M0 8h16", "#3A2A33", 1.5)
    return place(x, y, ellipse(0, 8, 130, 36, sketch.glow("#FFC766", 0.5)), rect(18, -84, 12, 30, "#33283A"),
                 path("M-46 0v-42L0-76l46 34V0Z", "#4A3440"), line("M-46-10h92M-46-21h92M-46-32h92M-42-43h84", "#33242F", 1),
                 line("M-56-38 0-79 56-38", "#DCE8FA", 11), place(-32, -32, window), rect(8, -32, 20, 32, "#E9A94F"),
                 line("M24-92c-10-16 14-22 4-40s10-24 8-36", "#C9D8F2", 8, opacity=0.16))


def winter_night(sketch):
    chance = random.Random(5)
    sky(sketch, 880, "#0E1C40", "#1B3568", "#3F6399")
    sketch.add(starfield(chance, 90, 700), orb(sketch, 590, 590, 34, "#EAF2FF", 0.3))
    for x, top in ((520, 710), (190, 650)):
        sketch.add(mountain(sketch, chance, x, top, 920, "#41609A", "#223B70", "#4A6CA3", "#B4C9EC"))
    far, middle, near = swell(chance, 880, 14), swell(chance, 985, 16, 900), swell(chance, 1100, 26, 800)
    sketch.add(pinewood(chance, far, 60, 56, "#29477B"), land(sketch, far, "#7D9BCB", "#43639B", "#43639B"),
               land(sketch, middle, "#8DA9D6", "#3F5E96"),
               pinewood(chance, middle, 4, 140, "#1B3560", "#A9C0E6", (560, 750)), cabin(sketch, 470, middle(470) + 16),
               land(sketch, near, "#6785BA", "#274073"))
    sketch.add(*(pine(x, y, height, "#122749", "#8FA9D6") for x, y, height in ((150, 1110, 200), (50, 1160, 330), (725, 1190, 250))))
    finish(sketch, "#0C1A3A")


def dunes(sketch):
    chance = random.Random(8)
    sky(sketch, 830, "#2C1F52", "#5E3067", "#A84E68", "#F09A5E")
    sketch.add(starfield(chance, 70, 420), orb(sketch, 230, 760, 62, "#FFDCA0", 0.5))
    for x, base, height in ((540, 830, 135), (660, 830, 85)):
        sketch.add(place(x, base, path("M-115 0 0-100 115 0Z", "#C9745C"), path("M-20 0 0-100 115 0Z", "#874258"),
                         scale=height / 100))
    for x, y, lit, shade in ((120, 800, "#DD8A58", "#A9544E"), (600, 850, "#CF7848", "#944547"),
                             (190, 940, "#B9623D", "#7A3640"), (560, 1060, "#914631", "#5A2636")):
        windward = f"M{x - 700} {y + 110}C{x - 300} {y + 110} {x - 130} {y + 10} {x} {y}"
        lee = f"C{x + 110} {y + 6} {x + 260} {y + 110} {x + 700} {y + 100}"
        crest = f"H{x + 260}C{x + 300} {y + 200} {x - 70} {y + 150} {x + 20} {y + 70}Q{x + 56} {y + 30} {x} {y}Z"
        sketch.add(path(windward + lee + CLOSE_BELOW, sketch.linear(lit, shade, shade)),
                   path(f"M{x} {y}{lee}V{HEIGHT}{crest}", shade))
    finish(sketch, "#2C1226")


def cherry_blossom(sketch):
    chance = random.Random(12)
    shore = 930
    sky(sketch, shore, "#3A2F68", "#6B4A88", "#B06C9A", "#EDA9B0")
    volcano = "M20 930C200 870 300 770 362 690q38 8 70-2C500 770 600 870 780 930Z"
    snow = path("M280 680H520v100l-34-14-6 30-34-34-12 44-26-46-26 40-8-42-36 34 4-32-62 24Z", "#FBE6EE",
                clip_path=sketch.clip(volcano))
    sketch.add(orb(sketch, 560, 660, 44, "#FFE9E0", 0.35), path(volcano, sketch.linear("#61508F", "#A277A6")), snow,
               cloud(sketch, 230, 850, 1.3, "#FFE0E6", 0.5), cloud(sketch, 600, 880, 1.1, "#FFE0E6", 0.45),
               land(sketch, swell(chance, shore - 16, 9, 380), "#5E4482"),
               rect(0, shore, WIDTH, HEIGHT - shore, sketch.linear("#A870A0", "#533C78", "#2F2554")),
               ripples(chance, 400, shore, 1150, 130, "#FBD5E2", 0.35))
    blossom = around(5, path(PETAL, "inherit")) + circle(0, 0, 3, "#C9447A")
    for root in ((-30, 1080, 32, 130, 20, 5), (790, 1120, -42, 105, 16, 4), (-30, 560, 100, 80, 10, 3)):
        tree = list(limbs(chance, *root))
        sketch.add(boughs(tree, "#33203F"))
        for _, (x, y), _ in (limb for limb in tree if limb[2] < 8):
            sketch.add(*(place(x + chance.uniform(-20, 20), y + chance.uniform(-20, 20), blossom, turn=chance.uniform(0, 72),
                               scale=chance.uniform(0.45, 0.85), fill=mix("#C8689C", "#F2B0CC", chance.random()))
                         for _ in range(4)))
    finish(sketch, "#1F173D")


def firefly_wood(sketch):
    chance = random.Random(21)
    sky(sketch, 1000, "#07222B", "#0D3C42", "#1F6A5E")
    sketch.add(circle(390, 800, 460, sketch.glow("#8FD69A", 0.35)))
    for level, count, girth, colour in ((900, 10, 13, "#1A5A54"), (980, 6, 24, "#10443F"), (1080, 2, 58, "#082A2B")):
        for index in range(count):
            x = 25 + (WIDTH - 50) * index / (count - 1) + chance.uniform(-24, 24)
            lean = chance.uniform(-30, 30)
            trunk = (f"M{-girth * 1.5} 40Q{-girth * 0.55} 0 {-girth * 0.5} -140L{lean - girth * 0.3} {-level}h{girth * 0.6}"
                     f"L{girth * 0.5} -140Q{girth * 0.55} 0 {girth * 1.5} 40Z")
            branches = (boughs(limbs(chance, lean * up / level, -up, side * 42, girth * 1.4 + 40, girth * 0.28, 3), colour)
                        for side, up in ((1, chance.uniform(380, 700)), (-1, chance.uniform(380, 700))))
            sketch.add(place(x, level, path(trunk, colour), *branches))
        ground = swell(chance, level, 14)
        sketch.add(land(sketch, ground, colour), grass(chance, ground, 220, 20 + girth, colour))
        sketch.cover(sketch.linear((0, "#07222B", 0.6), (0.6, "#07222B", 0)))
    toadstool = (circle(0, -22, 60, sketch.glow("#B8F2A0", 0.3)) + path("M-4 0l1-22h6l2 22Z", "#A9CFA8")
                 + path("M-19-20C-16-42 16-42 19-20Q0-15-19-20Z", "#E3B562")
                 + "".join(circle(x, y, 2.2, "#FFF3CC") for x, y in ((-9, -25), (1, -31), (9, -24))))
    sketch.add(*(place(x, y, toadstool, scale=size) for x, y, size in ((150, 1092, 1.1), (184, 1100, 0.7), (590, 1096, 0.9))))
    for _ in range(26):
        x, y = chance.uniform(0, WIDTH), chance.uniform(640, 1090)
        sketch.add(circle(x, y, 13, sketch.glow("#E6F77A", 0.4)), circle(x, y, 1.6, "#F6FFC2", opacity=0.8))
    finish(sketch, "#03151A")


def bamboo(sketch):
    chance = random.Random(6)
    sky(sketch, HEIGHT, "#21492C", "#3A6E3C", "#305F34", "#1B3D26")
    sketch.add(circle(400, 620, 520, sketch.glow("#D5EB9A", 0.2)))
    leaf = path("M0 0C-9-20-6-52 0-84C8-52 9-20 0 0Z", "inherit")
    layers = ((range(20, WIDTH, 62), 12, "#2F6337", 0.3), (range(60, WIDTH, 128), 22, "#285A30", 0.5),
              ((18, 92, 668, 738), 38, "#24552B", 1))
    for places, girth, colour, opacity in layers:
        skin = sketch.linear(colour, mix(colour, "#A9CF6A", 0.35), colour, mix(colour, "#000000", 0.3), towards=(1, 0))
        joint = 70 + girth * 3
        canes = []
        for x in places:
            parts = []
            for y in range(-chance.randrange(joint) - 20, HEIGHT + 40, joint):
                parts += [rect(-girth / 2, y, girth, joint - 2, skin, rx=4),
                          rect(-girth / 2 - 2, y - 3, girth + 4, 5, mix(colour, "#A9CF6A", 0.3), rx=2.5)]
                if chance.random() < 0.4:
                    spray = (place(0, -34, leaf, turn=turn, scale=chance.uniform(0.7, 1.1)) for turn in (-34, 0, 38))
                    parts.append(place(0, y, line("M0 0v-36", colour, 2.5), *spray, scale=0.5 + girth / 70,
                                       turn=chance.choice((-1, 1)) * chance.uniform(60, 115), fill=mix(colour, "#5FA046", 0.3)))
            canes.append(place(x, 0, *parts, turn=chance.uniform(-1.6, 1.6)))
        sketch.add(group(*canes, opacity=opacity))
    finish(sketch, "#0C2414")


def balloon(sketch, x, y, size, colour, stripe):
    envelope = "M-13 62C-24 42-52 24-52-8A52 50 0 0 1 52-8C52 24 24 42 13 62Z"
    gores = (path(envelope, paint, transform=f"scale({width} 1)")
             for width, paint in ((1, colour), (0.76, stripe), (0.48, colour), (0.17, stripe)))
    roundness = sketch.radial((0, "#fff", 0.25), (0.5, "#fff", 0), (1, "#14243F", 0.5), centre=(0.35, 0.3), radius=0.8)
    return place(x, y, line("M-12 62l5 18M12 62 7 80", "#3D2F2E", 1.2), *gores, path(envelope, roundness),
                 rect(-9, 78, 18, 13, "#66432B", rx=3), scale=size)


def balloon_valley(sketch):
    chance = random.Random(15)
    sky(sketch, 900, "#175480", "#26759E", "#5C9FB2", "#E3CF9F")
    sketch.add(*(cloud(sketch, x, y, size, "#FFF6E4", opacity)
                 for x, y, size, opacity in ((120, 470, 1.5, 0.16), (640, 600, 1.7, 0.25), (250, 770, 1.3, 0.45))))
    for level, size, colour, hollow in ((880, 0.5, "#7FA596", "#A3B893"), (945, 0.9, "#6E9A58", "#4B7F55"),
                                        (1020, 1.4, "#8F9A45", "#44713F"), (1110, 2.1, "#35683D", "#1D452F")):
        ground = swell(chance, level, 24, 760)
        sketch.add(land(sketch, ground, colour, hollow, hollow))
        poplar = rect(-1, -4, 2, 8, "#2C3A2A") + path(LEAF, mix(hollow, "#12382A", 0.5))
        for _ in range(3):
            first = chance.uniform(0, WIDTH)
            sketch.add(*(place(x, ground(x), poplar, scale=size * chance.uniform(0.9, 1.4))
                         for x in (first + 15 * size * tree for tree in range(3))))
    sketch.add(balloon(sketch, 560, 690, 1.25, "#D9503F", "#F7E3BE"), balloon(sketch, 150, 690, 0.72, "#E8A832", "#2C6E9E"),
               balloon(sketch, 350, 810, 0.38, "#7D58A8", "#F1D6E4"))
    finish(sketch, "#0E2A1E")
