"""The things that festival pictures are composed of.

Backdrops take canvas coordinates. A figure stands on its own origin, about 100 units tall, and is placed with `at`.
"""

import math
import random

INK = "#2B2438"
SNOW = "#F7FBFF"
LAMPLIGHT = "#FFD873"


def at(x, y, figure, scale=1, turn=0, mirror=False):
    across = -scale if mirror else scale
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({across:.3f} {scale:.3f})">{figure}</g>'


def faded(opacity, figure):
    return f'<g opacity="{opacity:.2f}">{figure}</g>'


def clipped(name, outline, figure):
    return f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{figure}</g>'


def shape(path, fill):
    """A filled path. A tuple of colours is a gradient from top to bottom."""
    if isinstance(fill, str):
        return f'<path d="{path}" fill="{fill}"/>'
    name = "g" + "".join(colour[1:] for colour in fill)
    stops = "".join(f'<stop offset="{i / (len(fill) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(fill))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + shape(path, f"url(#{name})")


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def box(x, y, width, height, fill):
    return shape(f"M{x} {y}h{width}v{height}h{-width}z", fill)


def oval(x, y, rx, ry, fill):
    return shape(f"M{x - rx:.1f} {y:.1f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z", fill)


def disc(x, y, radius, fill):
    return oval(x, y, radius, radius, fill)


def symmetric(half):
    return half + at(0, 0, half, mirror=True)


def around(count, figure):
    return "".join(at(0, 0, figure, turn=i * 360 / count) for i in range(count))


def scatter(seed, count, area, figures, sizes=(1, 1), sway=0):
    """Figures strewn over (left, top, right, bottom). Lower ones are nearer: larger, and drawn later."""
    dice = random.Random(seed)
    left, top, right, bottom = area
    spots = sorted((dice.random(), (i + dice.random()) / count) for i in range(count))
    return "".join(
        at(left + across * (right - left), top + depth * (bottom - top), dice.choice(figures),
           sizes[0] + depth * (sizes[1] - sizes[0]), dice.uniform(-sway, sway))
        for depth, across in spots)


# Sky, land and water


def glow(x, y, radius, colour):
    name = "glow" + colour[1:]
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity=".8"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + disc(x, y, radius, f"url(#{name})"))


def sun(x, y, radius, colour="#FFF4C2"):
    return glow(x, y, radius * 3.4, colour) + disc(x, y, radius, colour)


def moon(x, y, radius):
    craters = disc(-.3, -.3, .2, "#E9E2C4") + disc(.35, .2, .26, "#E9E2C4") + disc(-.3, .45, .12, "#E9E2C4")
    return glow(x, y, radius * 3, "#A9C4FF") + disc(x, y, radius, "#FFF9E0") + at(x, y, craters, radius)


def stars(width, height):
    twinkle = shape("M0-4Q.6-.6 4 0Q.6.6 0 4Q-.6.6-4 0Q-.6-.6 0-4z", "#FFF6D6")
    return scatter(5, width // 7, (0, 0, width, height), [twinkle] + [disc(0, 0, .9, "#FFFFFF")] * 4, (1.2, .6))


def snowfall(width, height):
    return faded(.8, scatter(8, width // 5, (0, 0, width, height), [disc(0, 0, r, SNOW) for r in (1, 1.4, 2.2)]))


def aurora(width):
    curtains = ""
    for base, phase, colour in ((120, 2.2, "#B78CFF"), (185, 0, "#5CF2B8")):
        name = "aurora" + colour[1:]
        curtains += (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour}" stop-opacity="0"/>'
                     f'<stop offset=".85" stop-color="{colour}" stop-opacity=".75"/>'
                     f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>')
        for x in range(0, width, 2):
            height = 105 + 20 * math.sin(x / 11) + 14 * math.sin(x / 4.3)
            foot = base + 32 * math.sin(x / 62 + phase) - x / 12
            curtains += box(x, foot - height, 2, height, f"url(#{name})")
    return curtains


def cloud(shade="#E4F0FB"):
    return shape("M-46 0a13 13 0 0 1 4-25a19 19 0 0 1 30-13a23 23 0 0 1 42 10a14 14 0 0 1 16 28z", ("#FFFFFF", shade))


def gulls(colour=INK):
    gull = line("M-10-2Q-5-7 0 0Q5-7 10-2", colour, 1.7)
    return gull + at(26, -12, gull, .75, 10) + at(-20, -17, gull, .6, -8)


def hills(width, bottom, heights, fill):
    """Land whose skyline rolls through `heights`, evenly spread over the width."""
    step = width / (len(heights) - 1)
    curve = "".join(f"C{(i + .5) * step} {a} {(i + .5) * step} {b} {(i + 1) * step} {b}"
                    for i, (a, b) in enumerate(zip(heights, heights[1:])))
    return shape(f"M0 {heights[0]}{curve}V{bottom}H0z", fill)


def mountain(top, foot):
    return (shape("M-115 0L-52-52L-40-58L0-100L30-66L42-62L115 0z", (top, foot))
            + shape("M0-100L30-66L19-70L13-58L3-71L-9-57L-16-68L-37-61z", SNOW)
            + faded(.14, shape("M0-100L30-66L42-62L115 0H24L4-30L13-54L1-74z", "#1B2260")))


def ripples(area, colour="#FFFFFF", count=26):
    return faded(.5, scatter(3, count, area, [line(f"M{-n} 0H{n}", colour, 1.5) for n in (6, 11, 17)], (.6, 1.3)))


def lake(width, shore, bottom, scenery, water):
    """The scenery above the shore line, and its reflection in the water below."""
    surface = box(0, shore, width, bottom - shore, water)
    mirrored = f'<g transform="translate(0 {shore * 1.75}) scale(1 -.75)" opacity=".36">{scenery}</g>'
    return scenery + surface + clipped("lake", box(0, shore, width, bottom - shore, INK), mirrored) + ripples(
        (0, shore + 8, width, bottom))


def shadow(radius):
    return faded(.16, oval(0, 0, radius, radius / 6, "#1B2260"))


# Plants


def pine(colour="#1F6158", snowy=False):
    tree = shadow(26) + box(-4, -14, 8, 14, "#5B3D33")
    for tier, (top, foot, half) in enumerate(((-58, -12, 33), (-80, -38, 26), (-100, -62, 18))):
        tree += shape(f"M0 {top}Q{half * .4} {foot - 16} {half} {foot}Q0 {foot + 7} {-half} {foot}"
                      f"Q{-half * .4} {foot - 16} 0 {top}z", colour)
        if snowy and tier > 0:
            tree += at(0, foot, shape("M-27 0Q-20-7-14-14Q-8-7-3-12Q4-5 12-15Q19-6 27 0Q0 7-27 0z", SNOW), half / 27)
    return tree + (shape("M0-101L7-85Q3-81 0-85Q-3-81-7-85z", SNOW) if snowy else "")


def tree(dark, middle, light):
    lobes = ((-28, -52, 19), (28, -53, 20), (0, -55, 23), (-17, -74, 21), (17, -75, 21), (0, -86, 17))
    dab = [oval(0, 0, 2.8, 1.8, light), oval(0, 0, 2.4, 1.6, light), oval(0, 0, 2.4, 1.6, dark)]
    return ("".join(disc(x, y, r, dark) for x, y, r in lobes)
            + "".join(disc(x - 2, y - 4, r - 3, middle) for x, y, r in lobes)
            + scatter(2, 34, (-32, -90, 28, -48), dab, sway=60)
            + shape("M-7 0Q-2-16-4-30L-18-50L-2-38L1-58L4-36L19-49L5-27Q3-12 8 0z", "#62403A"))


def leaf(colour):
    return shape("M0 0Q-11-13 0-28Q11-13 0 0z", colour) + faded(.3, line("M0 3V-20", INK, 1))


def maple_leaf(colour):
    half = shape("M.3-15L-4-7L-7-9L-6-1L-13-5L-12 0L-15 1L-7 7L-8 10L.3 8z", colour)
    return symmetric(half) + line("M0-6V15", "#8A3A1E", 1)


def blossom(colour="#FFD3E2", heart="#E8608F"):
    return around(5, oval(0, -6.5, 5, 6.5, colour)) + disc(0, 0, 3.2, heart) + disc(0, 0, 1.5, "#FFE58A")


def tulip(colour):
    return (line("M0 0V-62", "#3E8E48", 4) + shape("M0 0Q-26-18-22-52Q-4-34 0-8Q6-30 21-42Q22-14 0 0z", "#4FA653")
            + shape("M-16-94L-7-85L0-99L7-85L16-94Q22-60 0-59Q-22-60-16-94z", colour)
            + faded(.25, shape("M-16-94Q6-80 0-59Q-22-60-16-94z", "#FFFFFF")))


def sunflower():
    head = (at(0, 0, around(12, oval(0, -18, 5, 11, "#F29F1D")), turn=15) + around(12, oval(0, -17, 4.6, 10, "#FFCE35"))
            + disc(0, 0, 11.5, "#6A3B1E") + around(10, disc(0, -7.5, 1.2, "#A8692E")) + disc(0, 0, 4, "#4A2814"))
    return line("M0 20Q4-30 0-70", "#35793C", 4) + symmetric(at(2, -18, leaf("#4C9E45"), 1.2, 58)) + at(0, -72, head)


def pumpkin():
    ribs = symmetric(oval(27, -36, 27, 34, ("#EE7F22", "#C4501A")) + oval(15, -36, 23, 36, ("#FA9730", "#DB631C")))
    return (shadow(58) + shape("M-7-66Q-6-84 5-92L13-86Q5-80 7-66z", "#5C7031") + at(4, -70, leaf("#6E963A"), 1.2, 72)
            + ribs + oval(0, -35, 17, 36, ("#FFB044", "#E97620")))


def toadstool():
    spots = "".join(disc(x, y, r, "#FFF4E2") for x, y, r in ((-26, -60, 7), (2, -76, 8), (26, -58, 6), (-2, -54, 4)))
    return (shape("M-11-46Q-12-18-17 0Q0 6 17 0Q12-18 11-46z", ("#E5CDAE", "#FFF4E2"))
            + shape("M-48-46Q-42-92 0-92Q42-92 48-46Q0-34-48-46z", ("#EE5440", "#C22E2E")) + spots)


def tuft(colour):
    return shape("M-5 0L-9-11L-2-4L0-15L3-4L9-10L5 0z", colour)


# Buildings and craft


def window(x, y, width, height, glass):
    return box(x, y, width, height, glass) + line(
        f"M{x + width / 2} {y}v{height}M{x} {y + height / 2}h{width}", "#5B3D33", 1.2)


def cottage(wall, roof, glass=LAMPLIGHT):
    return (box(26, -92, 11, 26, "#84463E") + box(24, -96, 15, 5, roof) + box(-10, -46, 66, 46, wall)
            + faded(.2, box(10, -46, 46, 46, INK)) + shape("M-54 0V-46L-22-80L10-46V0z", wall)
            + shape("M-22-84H42L64-42H13z", roof) + line("M-59-43L-22-82L14-44", roof, 6)
            + shape("M-31 0V-22a9 9 0 0 1 18 0V0z", "#5B3D33") + window(-29, -58, 14, 14, glass)
            + window(-49, -30, 12, 14, glass) + window(-7, -30, 12, 14, glass)
            + window(18, -32, 13, 16, glass) + window(37, -32, 13, 16, glass))


def clock_tower():
    return (box(-12, -68, 24, 68, "#E9D5B5") + faded(.18, box(4, -68, 8, 68, INK))
            + shape("M-16-67Q-4-80 0-104Q4-80 16-67z", SNOW) + disc(0, -56, 7.5, "#5B3D33")
            + disc(0, -56, 6.3, LAMPLIGHT)
            + line("M0-60V-56H3", INK, 1) + shape("M-3.5-27V-37a3.5 3.5 0 0 1 7 0V-27z", "#84463E")
            + shape("M-5 0V-13a5 5 0 0 1 10 0V0z", "#5B3D33"))


def windmill():
    slats = "".join(f"M0 {y}h11" for y in range(-48, -10, 6))
    sail = box(0, -52, 11, 41, "#FFF9EC") + line(slats + "M5.5-52v41", "#B68C68", .6) + line("M0 0V-54", "#6B4534", 1.8)
    return (shadow(32) + shape("M-22 0L-13-62H13L22 0z", ("#D9694F", "#B34A3C"))
            + faded(.18, shape("M8 0L5-62H13L22 0z", INK)) + shape("M-16-61Q-14-80 0-82Q14-80 16-61z", "#4B4660")
            + shape("M-5 0V-11a5 5 0 0 1 10 0V0z", "#4B3038") + window(-3.5, -42, 7, 9, "#DFF2FF")
            + line("M-25-22H25M-25-26H25" + "".join(f"M{x}-26v4" for x in range(-25, 26, 5)), "#FFF9EC", 1)
            + at(0, -66, around(4, sail), turn=32) + disc(0, -66, 3, "#4B3038"))


def lighthouse():
    tower = shape("M-16 0L-9-70H9L16 0z", "#FFFDF6")
    bands = "".join(shape(f"M-20 {y}l40-7v12l-40 7z", "#E0473F") for y in (-56, -32, -8))
    return (tower + clipped("tower", tower, bands + faded(.14, shape("M5 0L3-70H20V0z", INK)))
            + glow(0, -80, 26, LAMPLIGHT) + window(-7, -87, 14, 15, LAMPLIGHT) + box(-13, -73, 26, 3.5, "#34405E")
            + line("M-13-78H13M-13-78v5M13-78v5", "#34405E", 1) + shape("M-11-87L0-98L11-87z", "#E0473F")
            + disc(0, -99, 1.8, "#34405E") + shape("M-4 0V-9a4 4 0 0 1 8 0V0z", "#34405E")
            + disc(0, -42, 2.4, "#34405E"))


def sailboat():
    return (shape("M3-94Q34-62 40-20H3z", ("#FFFFFF", "#FFE9D2")) + shape("M3-46H33.600L36.4-37H3z", "#E0473F")
            + shape("M-3-86Q-36-56-42-19Q-20-26-3-20z", ("#FFD35C", "#F7973A")) + line("M0-12V-102", "#5B3D33", 2)
            + shape("M1-103L16-99L1-95z", "#E0473F") + shape("M-48-16L46-13Q42-3 32 2H-30Q-42-4-48-16z", "#24386B")
            + line("M-41-11L41-9", "#FFFFFF", 1.6) + line("M-44 2q11 4 22 0t22 0t22 0t22 0", "#FFFFFF", 2))


def balloon(first, second):
    def gore(half, colour):
        return shape(f"M0-100C{half * 1.25}-100 {half * 1.3}-56 {half * .6}-38L{half * .22}-21H{-half * .22}"
                     f"L{-half * .6}-38C{-half * 1.3}-56 {-half * 1.25}-100 0-100z", colour)

    return (line("M-7-21L-5-9M7-21L5-9", "#5B3D33", .8) + gore(35, first) + gore(25, second) + gore(15, first)
            + gore(5, second) + faded(.13, shape("M0-100C44-100 45.5-56 21-38L7.7-21H2C22-52 32-88 0-100z", INK))
            + box(-8, -23, 16, 3, "#5B3D33") + shape("M-7-10H7L5.5 0H-5.500z", ("#C48A4E", "#8F5A32")))


def parasol():
    return (line("M0 0V-96", "#FFF9EC", 3)
            + shape("M-56-62Q-44-94 0-94Q44-94 56-62Q42-70 30-62Q0-70-30-62Q-42-70-56-62z", "#E0473F")
            + shape("M-30-62Q-24-90 0-94Q24-90 30-62Q20-69 10-62H-10Q-20-69-30-62z", "#FFF9EC")
            + shape("M-10-62Q-9-86 0-94Q9-86 10-62z", "#E0473F"))


def starfish():
    return around(5, shape("M-4.5-2Q-2-16 0-16Q2-16 4.5-2L0 2z", "#F2774E") + disc(0, -7, .9, "#FFE2C4"))


def bridge():
    def rise(x):
        return -42 * (1 - (x / 100) ** 2)

    posts = "".join(line(f"M{x} {rise(x)}v-23", "#B62F34", 4) + disc(x, rise(x) - 25, 3, "#F5B82E")
                    for x in range(-96, 97, 24))
    return (line("M-64-22V0M64-22V0", "#7A2530", 7) + posts + line("M-100-18Q0-102 100-18", "#DE4640", 4)
            + line("M-100-9Q0-93 100-9", "#DE4640", 2) + shape("M-106 0Q0-92 106 0H88Q0-66-88 0z", "#DE4640"))


def fence(length):
    posts = "".join(f"M{x} 0v-26" for x in range(0, length + 1, 22))
    return line(f"M-6-19h{length + 12}M-6-9h{length + 12}", "#E9D2AE", 3) + line(posts, "#FFF1D6", 4.5)


# Creatures


def robin():
    body = shape("M-30-26Q-14-44-2-62Q8-84 27-78Q42-72 41-52Q44-14 8-11Q-14-10-30-26z", ("#4E95DB", "#3670BC"))
    breast = oval(30, -34, 24, 28, ("#FF9347", "#FFC38A")) + oval(6, -10, 28, 14, "#FFF6EA")
    return (line("M4-13L2 0M15-13V0M-3 0H7M11 0H21", "#5B3D33", 2.2) + shape("M-20-36L-62-22L-56-13L-16-20z", "#2B5A9E")
            + shape("M38-68L53-62L39-57z", "#F5B82E") + body + clipped("robin", body, breast)
            + shape("M10-52Q16-22-36-22Q-16-56 10-52z", "#2B5A9E")
            + line("M2-40Q-6-30-22-27M-2-46Q-10-37-20-34", "#79B4EE", 1.4)
            + disc(28, -66, 3.4, INK) + disc(29, -67.2, 1.1, "#FFFFFF"))


def butterfly(colour):
    wings = shape("M0 0Q6-16 15-12Q18-3 4 1Q14 4 10 11Q3 13 0 2z", colour) + disc(10, -7, 2.2, "#FFFFFF")
    return symmetric(wings + line("M0-5L3-11", INK, .7)) + line("M0-5V7", INK, 2)


def swan():
    return (shape("M-40-30Q-18-20 8-24Q22-26 14-46Q6-70 24-72Q36-72 38-58L26-60Q20-60 26-46Q42-6 16 0H-16Q-36-6-40-30z", "#FFFFFF")
            + shape("M-28-36Q-4-36 10-18Q6-4-12-8Q-26-14-28-36z", "#E3EAF7") + shape("M35-65L48-55L33-58z", "#F2853A")
            + disc(30, -65, 1.6, INK) + faded(.6, line("M-34 3H34", "#FFFFFF", 2)))


def fox():
    fur, cream = ("#F58A33", "#DD6222"), "#FFF4E2"
    tail = shape("M8 0Q62 4 60-36Q58-54 46-64Q44-44 30-34Q20-26 8-24z", fur)
    face = (shape("M-8-86L-27-106Q-32-88-25-74z", "#E8722A") + shape("M-14-86L-25-99Q-27-89-23-80z", "#5A2E26")
            + shape("M.3-90Q-24-90-28-72L-35-64Q-20-50 .3-48z", "#F58A33")
            + shape("M-35-64Q-14-74-5-57L.3-54V-47Q-20-49-35-64z", cream) + oval(-12, -71, 2.5, 3.1, INK)
            + disc(-12.6, -72.2, .9, "#FFFFFF"))
    leg = shape("M-13-26L-11 0H-3L-3-22z", "#E8722A") + shape("M-12-11H-3V1H-14Q-15-3-11.5-4z", "#5A2E26")
    return (shadow(44) + tail + clipped("tail", tail, shape("M30-70H70V-34L57-41L53-33L48-42L36-36z", cream))
            + shape("M-14-58Q-22-36-27-18Q-30 0-14 0H14Q30 0 27-18Q22-36 14-58z", ("#E8722A", "#C4501A"))
            + symmetric(leg) + shape("M-14-52Q-14-32 0-20Q14-32 14-52z", cream) + symmetric(face)
            + oval(0, -54, 4, 3, INK))


def deer(colour="#8C5A3C"):
    antler = line("M0 0Q10-6 11-24M6-6L16-10M10-14L18-21M9-11L3-20", "#F0DDBD", 2)
    return (shadow(36) + line("M-18-36L-16-18L-19 0M12-36L10 0", "#5B3D33", 3.6)
            + line("M-26-38L-30-19L-28 0M19-38L21 0", colour, 4) + at(27, -79, symmetric(antler))
            + shape("M-31-50L-38-57L-36-45z", SNOW) + shape("M23-76L10-83Q12-73 22-72z", colour)
            + shape("M-33-42Q-34-56-18-55L8-54Q18-56 20-74Q24-84 33-79L45-71Q46-66 33-65Q32-36 18-31Q0-28-16-33L-28-26z", colour)
            + shape("M33-65Q32-46 25-37Q22-50 29-64z", "#F0DDBD") + disc(32, -74, 1.3, INK) + disc(44.5, -70, 1.9, INK))


def snowman():
    snow = ("#FFFFFF", "#CFDFF5")
    arm = line("M14-44L38-58M31-54L33-63M33-55L42-53", "#6B4534", 2)
    smile = "".join(disc(x, -62.5 - x * x / 16, .8, INK) for x in (-6, -3, 0, 3, 6))
    return (shadow(34) + symmetric(arm) + oval(0, -20, 26, 22, snow) + oval(0, -43, 19, 16, snow)
            + disc(0, -70, 15, snow)
            + shape("M6-56L14-56L18-34L9-33z", "#B62F34") + line("M-13-57Q0-51 13-57", "#DE4640", 6)
            + line("M9-39L16.5-40", SNOW, 1.4) + "".join(disc(0, y, 1.9, INK) for y in (-45, -36, -24))
            + symmetric(disc(5.5, -73, 1.7, INK) + disc(9.5, -67.5, 2.5, "#FFC2C6")) + smile
            + shape("M-1-71L13-67.500L-1-66z", "#F2853A")
            + at(0, -81, box(-11, -19, 22, 19, INK) + box(-11, -7, 22, 4.5, "#DE4640")
                + line("M-17 0H17", INK, 3.4), turn=-8))


def snowflake():
    return around(6, line("M0 0V-48M-11-41L0-31L11-41M-12-26L0-16L12-26", SNOW, 4.5))
