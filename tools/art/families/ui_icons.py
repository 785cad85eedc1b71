"""The interface's line icons: white on a 64-pixel grid, one stroke weight, tinted when they are shown."""

from jewellery import DIAMOND, HEART, SPADE
from sketch import Sketch, around, circle, disc, gear, group, mirrored, path, pen, place, rounded, star

WHITE = "#fff"
STROKE = 4.5


def dots(*centres, radius=3):
    return "".join(circle(x, y, radius, WHITE, stroke="none") for x, y in centres)


def pip(outline, x, y, scale):
    return place(x, y, path(outline, WHITE, stroke="none"), scale=scale)


RING = disc(24, 32, 32)
SPEAKER = "M8 25h9l14-12v38L17 39H8Z"
OPEN_CLOUD = "M19 45h-1a11.5 11.5 0 0 1-1-23a15.5 15.5 0 0 1 30 1a11 11 0 0 1-1 22h-1"

# An icon is an outline to stroke, or a tuple of that outline and further elements.
ICONS = {
    "close": "M17 17 47 47M47 17 17 47",
    "back": "M40 13 21 32l19 19",
    "next": "M24 13l19 19-19 19",
    "check": "M12 34l13 13 27-29",
    "plus": "M32 13v38M13 32h38",
    "lock": rounded(13, 28, 38, 28, 6) + "M21 28v-8a11 11 0 0 1 22 0v8M32 39v6",
    "settings": (disc(8, 32, 32), place(32, 32, path(gear(8, 25, 18.5)))),
    "calendar": (rounded(9, 13, 46, 42, 7) + "M9 26h46M21 8v9M43 8v9",
                 dots((21, 36), (32, 36), (43, 36), (21, 45), (32, 45), radius=2.7)),
    "cards": ("M20 15l-9 2.5q-5 1.5-3.5 6.5l7.5 27q1.5 4 6 3",
              place(39, 32, path(rounded(-15, -22, 30, 44, 5)), pip(SPADE, 0, 0, 0.2), turn=8)),
    "cards_three": (rounded(30, 13, 28, 38, 5) + "M23 13q-5 0-5 5v28q0 5 5 5M11 13q-5 0-5 5v28q0 5 5 5",
                    pip(DIAMOND, 44, 32, 0.19)),
    "hint": "M25 46c0-6-6-8-6-16a13 13 0 0 1 26 0c0 8-6 10-6 16ZM27 55h10M32 5v3M12 12l3 3M52 12l-3 3M6 30h4M54 30h4",
    "bulb": "M23 46c0-8-8-10-8-21a17 17 0 0 1 34 0c0 11-8 13-8 21ZM26 55h12M32 46V32M26 26l6 6 6-6",
    "undo": "M22 11 10 23l12 12M10 23h29a15 15 0 0 1 0 30H22",
    "help": (RING + "M24.5 26a7.5 7.5 0 1 1 11 6.5q-3.5 1.7-3.5 4.5", dots((32, 45))),
    "info": (RING + "M32 30v15", dots((32, 21))),
    "play": "M19 11v42l34-21Z",
    "pause": rounded(15, 12, 11, 40, 3) + rounded(38, 12, 11, 40, 3),
    "replay": "M11 37A22 22 0 1 0 15 18L10 24M9 11v14h14",
    "refresh": "M11 28a21.5 21.5 0 0 1 38-9l4 5M54 11v14H40M53 36a21.5 21.5 0 0 1-38 9l-4-5M10 53V39h14",
    "shuffle": "M8 45h5c17 0 15-26 32-26h10M8 19h5q7 0 11 5M35 40q4 5 10 5h10M48 11l8 8-8 8M48 37l8 8-8 8",
    "video": (rounded(7, 13, 50, 38, 8), path("M27 25v14l12-7Z", WHITE)),
    "sound": SPEAKER + "M40 24a11 11 0 0 1 0 16M48 16a22 22 0 0 1 0 32",
    "sound_off": SPEAKER + "M42 25l14 14M56 25 42 39",
    "vibration": rounded(21, 10, 22, 44, 5) + "M12 20l-5 6 5 6-5 6 5 6M52 20l5 6-5 6 5 6-5 6",
    "hand": ("M23 37V12a5 5 0 0 1 10 0v17v-3a4.7 4.7 0 0 1 9.4 0v5v-1a4.7 4.7 0 0 1 9.4 0v11q0 16-16 16"
             "q-9 0-14-7L11 37a4.8 4.8 0 0 1 7-6Z"),
    "clock": RING + "M32 18v15l10 6",
    "moves": "M10 21h43M43 11l10 10-10 10M54 43H11M21 33 11 43l10 10",
    "score": (disc(17, 32, 25) + "M22 40l-3 17 13-6 13 6-3-17", pip(star(5, 10, 4.6), 32, 25, 1)),
    "star": ("", place(32, 34, path(star(5, 26, 13)))),
    "brain": ("M32 15v34", place(32, 0, mirrored(path(
        "M0 15C1 6 15 7 15 16c8 1 11 9 7 15c6 6 2 15-5 16C16 57 1 58 0 49M15 16q0 5-5 7M22 31q-4 3-10 2M17 47q-1-4-6-5")))),
    "eye": "M6 32C18 10 46 10 58 32C46 54 18 54 6 32Z" + disc(7.5, 32, 32),
    "toolbar": (rounded(8, 10, 48, 44, 7) + "M8 36h48", dots((20, 45), (32, 45), (44, 45))),
    "skip": "M13 13v38l27-19ZM51 13v38",
    "language": RING + "M8 32h48M32 8c-15 13-15 35 0 48c15-13 15-35 0-48",
    "palette": ("M32 8a24 24 0 0 0 0 48c9 0 2-9 6-13s18 4 18-12C56 18 45 8 32 8Z",
                dots((19, 35), (22, 23), (33, 18), (44, 25), radius=3.5)),
    "chart": "M9 54V34h15v20M24 54V11h16v43M40 24h15v30H9",
    "trophy": "M19 10h26v15a13 13 0 0 1-26 0ZM19 15H9q0 15 11 16M45 15h10q0 15-11 16M32 38v8M21 55q0-9 11-9t11 9Z",
    "share": disc(7, 16, 32) + disc(7, 46, 15) + disc(7, 46, 49) + "M22.5 28.5l17-10M22.5 35.5l17 10",
    "mail": rounded(7, 14, 50, 37, 6) + "M9 19l23 17 23-17",
    "shield": "M32 7q9 7 21 7v16q0 19-21 27q-21-8-21-27V14q12 0 21-7ZM23 31l7 7 12-13",
    "exit": "M28 9H16q-6 0-6 6v34q0 6 6 6h12M25 32h30M44 21l11 11-11 11",
    "bell": "M10 46q7-6 7-19a15 15 0 0 1 30 0q0 13 7 19ZM26 54q6 6 12 0M32 7v4",
    "cloud": "M18 49a11.5 11.5 0 0 1-1-23a15.5 15.5 0 0 1 30 1a11 11 0 0 1-1 22Z",
    "arrow_up": "M32 54V11M15 28l17-17 17 17",
    "cloud_up": OPEN_CLOUD + "M32 55V30M24 37l8-8 8 8",
    "cloud_down": OPEN_CLOUD + "M32 29v26M24 48l8 8 8-8",
    "user": disc(11, 32, 20) + "M11 55c1-21 41-21 42 0Z",
    "trash": "M10 17h44M24 17V9h16v8M15 17l2.5 34q.5 5 5 5h19q4.5 0 5-5L49 17M27 28v17M37 28v17",
    "gift": rounded(8, 21, 48, 11, 3) + "M13 32v19q0 5 5 5h28q5 0 5-5V32M32 21v35M32 21C28 2 12 8 20 20M32 21C36 2 52 8 44 20",
    "warning": ("M28 11q4-5 8 0l21 37q2 6-4 6H11q-6 0-4-6ZM32 24v12", dots((32, 45))),
    "wrench": ("", place(32, 32, path("M-5.5-27v12l5.5 3 5.5-3v-12a15 15 0 0 1 .5 27.5V23a6 6 0 0 1-12 0V.5"
                                      "A15 15 0 0 1-5.5-27Z"), turn=45)),
    "download": "M32 9v31M20 29l12 12 12-12M10 42v7q0 6 6 6h32q6 0 6-6v-7",
    "phone": rounded(17, 7, 30, 50, 6) + "M28 48h8",
    "link": ("", place(32, 32, mirrored(path("M7-11h10a11 11 0 0 1 0 22H7M0 0h11")), turn=-45)),
    "heart": ("", place(32, 32, path(HEART, stroke_width=STROKE / 0.52), scale=0.52)),
    "wheel": (disc(21, 32, 27) + "M25 47l-5 11h24l-5-11", dots((32, 27), radius=5),
              place(32, 27, around(6, path("M0 0h21")))),
    "puzzle": "M10 19h12a7.5 7.5 0 1 1 11 0h12v12a7.5 7.5 0 1 1 0 11v12H33a7 7 0 1 0-11 0H10Z",
}


def pictures():
    for name, drawing in ICONS.items():
        outline, *extras = (drawing,) if isinstance(drawing, str) else drawing
        icon = group(path(outline), *extras, **pen(WHITE, STROKE))
        yield Sketch(64, 64).add(icon).picture("icons", f"ic_{name}")
