"""A flag for each language of the game."""

from sketch import Sketch, circle, group, line, path, pen, place, rect, rounded, star, text

WIDTH = 72
HEIGHT = 48
WHITE = "#fff"


def rows(*colours):
    return group(*(rect(0, HEIGHT * index / len(colours), WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)))


def columns(*colours):
    return group(*(rect(WIDTH * index / len(colours), 0, WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)))


def united_kingdom():
    cross, red = "M36 0v48M0 24h72", "#C8102E"
    saltire = "M-1 1.4 35 25.4M1 49.4 37 25.4M71-1.4 35 22.6M73 46.6 37 22.6"
    return (rows("#14307A") + line("M0 0 72 48M72 0 0 48", WHITE, 9.6) + line(saltire, red, 3.2) + line(cross, WHITE, 16)
            + line(cross, red, 9.6))


def portugal():
    gold = "#FFD82E"
    sphere = circle(0, 0, 11, **pen(gold, 2)) + line("M-11 0h22M0-11v22M-10-5 10 5M-10 5 10-5", gold, 1.5)
    arms = path("M-6.5-8h13v9a6.5 7 0 0 1-13 0Z", "#DA291C", **pen(WHITE, 0.8)) + path("M-3.7-5h7.4v6a3.7 4 0 0 1-7.4 0Z", WHITE)
    shields = (circle(x, y, 0.95, "#14307A") for x, y in ((0, -3), (0, -0.3), (0, 2.4), (-2.3, -0.3), (2.3, -0.3)))
    return columns(*["#0A6B38"] * 2, *["#DA291C"] * 3) + place(WIDTH * 0.4, 24, sphere, arms, *shields)


def spain():
    red = "#C60B1E"
    arms = (path("M-5-4h10v8a5 5 0 0 1-10 0Z", WHITE, **pen("#8A4B08", 0.6)) + path("M-5-4h5v6h-5ZM0 2h5v2a5 5 0 0 1-5 5Z", red)
            + path("M-4-5l-1-4 3 1 2-2 2 2 3-1-1 4Z", red) + line("M-8.5-4V8M8.5-4V8", "#F4F0E4", 2)
            + line("M-10 2h3M7 2h3M-10 8h3M7 8h3M-9.5-5h2M7.5-5h2", red, 1.3))
    return rows(red, "#FFC400", "#FFC400", red) + place(22, 24, arms)


def korea():
    tilt = 33.7
    taegeuk = circle(0, 0, 12, "#0047A0") + path("M-12 0a12 12 0 0 1 24 0a6 6 0 0 0-12 0a6 6 0 0 1-12 0Z", "#CD2E3A")
    bars = {"whole": "v12", "broken": "v5.5m0 1v5.5"}
    trigrams = ((180 + tilt, "whole whole whole"), (-tilt, "broken whole broken"), (tilt, "broken broken broken"),
                (180 - tilt, "whole broken whole"))
    signs = (place(0, 0, path("".join(f"M{19 + 3 * index}-6{bars[bar]}" for index, bar in enumerate(trigram.split())),
                              stroke="#111", stroke_width=2), turn=turn) for turn, trigram in trigrams)
    return rows(WHITE) + place(36, 24, place(0, 0, taegeuk, turn=tilt), *signs)


def china():
    stars = ((12, 12, 7.2, 0), (24, 4.8, 2.4, 23), (28.8, 9.6, 2.4, 46), (28.8, 16.8, 2.4, 70), (24, 21.6, 2.4, 21))
    return rows("#DE2910") + group(*(place(x, y, path(star(5, size, size * 0.382), "#FFDE00"), turn=turn)
                                     for x, y, size, turn in stars))


FLAGS = {
    "english": united_kingdom(),
    "japanese": rows(WHITE) + circle(36, 24, 14.4, "#BC002D"),
    "russian": rows(WHITE, "#0039A6", "#D52B1E"),
    "german": rows("#151515", "#DD0000", "#FFCE00"),
    "french": columns("#0B3E9C", WHITE, "#E8303B"),
    "portuguese": portugal(),
    "spanish": spain(),
    "korean": korea(),
    "talian": columns("#009246", WHITE, "#CE2B37"),
    "polish": rows(WHITE, "#DC143C"),
    "dutch": rows("#AE1C28", WHITE, "#21468B"),
    "chinese": china(),
    # This script is written in several places, so its banner bears the script's own name.
    "traditional": rows("#A8182A") + text("繁", 36, 36, 32, "#FFE08A", 700, "Noto Sans CJK TC"),
}


def pictures():
    outline = rounded(0.5, 0.5, WIDTH - 1, HEIGHT - 1, 7)
    for language, cloth in FLAGS.items():
        sketch = Sketch(WIDTH, HEIGHT)
        sheen = path(outline, sketch.linear((0, WHITE, 0.12), (0.5, WHITE, 0), (0.5, "#000", 0), (1, "#000", 0.08)))
        sketch.add(group(cloth, clip_path=sketch.clip(outline)), sheen, line(outline, "#10264E", 1, opacity=0.3))
        yield sketch.picture("flags", f"img_{language}")
