"""Boards of open sky and water."""

import math
import random

from boards.scenery import (birds, boughs, cloud, finish, grass, land, limbs, mountain, orb, pinewood, ripples, sky,
                            starfield, swell)
from boards.surface import HEIGHT, WIDTH
from sketch import circle, curve, group, line, mix, path, place, polar, polygon, rect


def water(sketch, level, *colours):
    return rect(0, level, WIDTH, HEIGHT - level, sketch.linear(*colours))


def lighthouse(sketch, x, y):
    tower = "M-25 0-15-150h30L25 0Z"
    shading = sketch.linear((0, "#1C2444", 0), (1, "#1C2444", 0.55), towards=(1, 0))
    bands = group(*(rect(-30, top, 60, 28, "#C2494B") for top in (-122, -62)), clip_path=sketch.clip(tower))
    beam = sketch.linear((0, "#FFF0B8", 0), (1, "#FFF0B8", 0.45), towards=(1, 0))
    return place(x, y, path("M0-168-480-230v110Z", beam), path(tower, "#F2DDD0"), bands, path(tower, shading),
                 circle(0, -168, 60, sketch.glow("#FFE9A0", 0.8)), rect(-11, -180, 22, 26, "#FFF0B8"),
                 line("M-11-180v26M11-180v26M-21-161h42M-21-161v9M21-161v9", "#252A48", 2),
                 path("M-17-179 0-198 17-179ZM-23-154h46l-7 8h-32ZM-5 0v-14a5 5 0 0 1 10 0V0Z", "#252A48"))


def sunset_coast(sketch):
    chance = random.Random(3)
    horizon = 850
    sky(sketch, horizon, "#143A5C", "#2B5A78", "#8A6E82", "#F5A062")
    sketch.add(orb(sketch, 250, horizon - 22, 56, "#FFE2A6", 0.6),
               *(cloud(sketch, x, y, size, "#FFC4A0", opacity)
                 for x, y, size, opacity in ((90, 700, 1.3, 0.4), (430, 770, 1, 0.4), (600, 540, 1.8, 0.18))),
               water(sketch, horizon, "#94707C", "#2B5270", "#173A58", "#0E2740"),
               ripples(chance, 250, horizon, 1160, 64, "#FFD79A", 0.85), birds(330, 640, "#2D3554"),
               place(410, 892, path("M-24 0h48l-8 8h-34ZM1-3v-54q20 26 21 54ZM-2-3v-44L-22-3Z", "#2A3152")),
               lighthouse(sketch, 625, 872),
               path("M430 1030l44-34 22-6 24-52 26-14 20-48 34-10 70 2 80 22v170q-190 6-320-30Z", "#1C2744"),
               path("M474 996l22-6 24-52 26-14 20-48 34-10-18 24-10 50-30 16-14 44Z", "#4A415C"),
               ripples(chance, 620, 1040, 1150, 150, "#0E1C36", 0.7))
    finish(sketch, "#081A2E")


def aurora(sketch):
    chance = random.Random(11)
    shore = 960
    sky(sketch, shore, "#071330", "#0B2545", "#12485A")
    sketch.add(starfield(chance, 170, 850))
    for level, rise, colour, fringe in ((560, -0.26, "#36D6B0", "#7A5CE0"), (690, -0.16, "#5BF0A0", "#2BA8D8")):
        hem = swell(chance, level, 42, 560)
        light = sketch.linear((0, fringe, 0), (0.5, fringe, 0.3), (0.9, colour, 0.8), (1, colour, 0))
        rays = []
        for x in range(-20, WIDTH + 20, 4):
            height = 250 + 60 * math.sin(x / 47) + chance.uniform(-40, 40)
            rays.append(rect(x, hem(x) + rise * (x - WIDTH / 2) - height, 8, height, light, opacity=chance.uniform(0.2, 0.38)))
        sketch.add(group(*rays, filter=sketch.blur(2.5)))
    peaks = group(*(mountain(sketch, chance, x, top, shore, "#23486A", "#0C2140", "#123850", "#8FC4CF")
                    for x, top in ((390, 830), (110, 770), (650, 790))))
    bank = swell(chance, 1150, 22, 800)
    sketch.add(peaks, water(sketch, shore, "#1B6668", "#0E3448", "#071A30"),
               group(peaks, transform=f"translate(0 {shore * 1.7}) scale(1 -0.7)", opacity=0.4),
               ripples(chance, 380, shore, 1160, 190, "#6FF0BC", 0.2), land(sketch, bank, "#05111F"),
               pinewood(chance, bank, 5, 210, "#05111F", span=(0, 140)), pinewood(chance, bank, 4, 180, "#05111F", span=(630, 750)))
    finish(sketch, "#040D1C")


def milky_way(sketch):
    chance = random.Random(20)
    sky(sketch, 1100, "#0A0C2A", "#171848", "#2A2362", "#573A78")
    for along in range(-760, 760, 24):
        x, y = polar(along, 34)
        tint = sketch.glow(chance.choice(("#7F6BE8", "#4F8BE8", "#D77BC8")), 0.16)
        sketch.add(circle(WIDTH / 2 + x + chance.gauss(0, 40), 600 + y, chance.uniform(70, 210), tint))
    band = [circle(chance.uniform(-760, 760), chance.gauss(0, 60), chance.uniform(0.4, 1.1), "#fff",
                   opacity=chance.uniform(0.2, 0.7)) for _ in range(1300)]
    crescent = path("M-6-40A40 40 0 1 0 34 22A37 37 0 0 1-6-40Z", "#FFF2CF")
    tail = sketch.linear((0, "#fff", 0.8), (1, "#fff", 0), towards=(1, 0))
    far, near = swell(chance, 1040, 20), swell(chance, 1110, 24, 900)
    tent = (circle(0, -10, 110, sketch.glow("#FFB65C", 0.4)) + path("M-50 0-8-56 44-50 76 0Z", "#B9622F")
            + path("M-50 0-8-56 28 0Z", "#F5A94A") + path("M-24 0-8-44 4 0Z", "#FFE9AE"))
    sketch.add(place(WIDTH / 2, 600, *band, turn=-56), starfield(chance, 300, 1050),
               place(140, 620, circle(0, 0, 150, sketch.glow("#FFF2CF", 0.16)), crescent),
               place(540, 830, path("M0-1.5 150 0 0 1.5Z", tail), circle(0, 0, 2.2, "#fff"), turn=-28),
               pinewood(chance, far, 50, 54, "#211B4A"), land(sketch, far, "#211B4A"), land(sketch, near, "#0E0D29"),
               pinewood(chance, near, 5, 170, "#0E0D29", span=(0, 200)), place(530, near(530) + 6, tent, scale=0.85))
    finish(sketch, "#07071A")


def harbour_city(sketch):
    chance = random.Random(14)
    quay = 980
    sky(sketch, quay, "#151A38", "#2B2A56", "#653C6C", "#D0706A")
    sketch.add(starfield(chance, 60, 520), orb(sketch, 170, 600, 30, "#FFE8D0", 0.25), cloud(sketch, 560, 620, 1.7, "#E79AA0", 0.15))
    for tallest, colour, lit_share in ((290, "#5C3C6C", 0), (240, "#372B58", 0.14), (140, "#1B1A3A", 0.32)):
        x = -10
        while x < WIDTH:
            width = chance.choice((36, 46, 56, 66))
            top = quay - tallest * chance.uniform(0.45, 1)
            roof = chance.choice(("", f"M6 1v-14h{width - 12}v15Z", f"M0 1 {width / 2}-34 {width} 1Z",
                                  f"M8 1v-12h{width / 2 - 10}l2-44 2 44h{width / 2 - 10}v13Z"))
            sketch.add(rect(x, top, width, quay - top, colour), place(x, top, path(roof, colour)))
            sketch.add(*(rect(x + across, y, 4.5, 6.5, "#FFD58A", opacity=chance.uniform(0.35, 0.9))
                         for across in range(6, width - 6, 10) for y in range(int(top) + 10, quay - 10, 14)
                         if chance.random() < lit_share))
            x += width + chance.randrange(-4, 8)
    sketch.add(water(sketch, quay, "#4A3260", "#1E1C42", "#101230"), rect(0, quay - 4, WIDTH, 9, "#12122C"))
    for x in range(35, WIDTH, 68):
        sketch.add(orb(sketch, x, quay - 8, 2.4, "#FFE2A6", 0.7), ripples(chance, x, quay + 4, 1130, 13, "#FFC478", 0.5))
    finish(sketch, "#0A0B20")


def coral_reef(sketch):
    chance = random.Random(24)
    sky(sketch, HEIGHT, "#0F7196", "#0C5A88", "#0A4070", "#072850")
    shaft = sketch.linear((0, "#C9F6FF", 0.14), (1, "#C9F6FF", 0))
    for x, width in ((60, 50), (190, 90), (340, 40), (430, 100), (600, 60)):
        foot = x * 1.7 - 120
        sketch.add(path(polygon([(x, 0), (x + width, 0), (foot + width * 2, 950), (foot, 950)]), shaft))
    fish = path("M-20 0C-10-13 6-12 14-2L25-10Q21 0 25 10L14 2C6 12-10 13-20 0Z", "inherit")
    sketch.add(*(place(chance.gauss(480, 90), chance.gauss(690, 40), fish, scale=chance.uniform(0.4, 0.7), turn=8,
                       fill="#5DB4D2", opacity=0.35) for _ in range(28)))
    far, near = swell(chance, 1000, 30, 480), swell(chance, 1110, 20, 640)
    sketch.add(land(sketch, far, "#0B4670", "#082F58"))
    for x, height in ((20, 520), (62, 400), (110, 280), (650, 300), (700, 500), (742, 410)):
        stem = [(x + 16 * math.sin(rise / 42 + x), 1140 - rise, 15 * math.sin(math.pi * (0.15 + 0.85 * rise / height)))
                for rise in range(0, height + 1, 20)]
        edges = [(x - half, y) for x, y, half in stem] + [(x + half, y) for x, y, half in reversed(stem)]
        sketch.add(path(curve(edges), sketch.linear("#22A08C", "#0C5560")))
    for x, length, colour in ((190, 52, "#C2628A"), (300, 30, "#7F6BC4"), (470, 34, "#3FA5A8"), (575, 48, "#D9865C")):
        for angle in (-30, 0, 30):
            sketch.add(boughs(limbs(chance, x, near(x) + 10, angle, length, 12, 3), mix(colour, "#0A4070", 0.2 + abs(angle) / 150)))
    sketch.add(land(sketch, near, "#0A3058", "#061C3C"), grass(chance, near, 70, 46, "#0E5A66"))
    markings = line("M-7-7q3 7 0 14M5-6q2 6 0 12", "#FFF3DE", 3) + circle(-13, -2, 1.5, "#14243F")
    sketch.add(*(place(x, y, fish, markings, scale=size, fill="#F29445")
                 for x, y, size in ((250, 860, 1.3), (318, 895, 0.9), (520, 940, 1))))
    finish(sketch, "#04142C")
