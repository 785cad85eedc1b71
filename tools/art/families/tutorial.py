"""The how-to-play screen's hand and arrows, and its three pages on the festival challenge."""

from families import festival
from sketch import Sketch, around, circle, group, line, path, pen, place, rect, rounded, star, text

BUNDLE = "howtoplay"
PAGE = (616, 480)
PIECE_W, PIECE_H = 102, 148
PUZZLE_SCALE = 1.3
SPRING = festival.SEASONS[0]
NAVY, GOLD, WHITE = "#10264E", "#F5B82E", "#FFFFFF"


def hand(sketch):
    """Its fingertip is at (36, 6)."""
    outline = ("M26 62V16a10 10 0 0 1 20 0v24a9 9 0 0 1 17 3a8.5 8.5 0 0 1 16 5a8 8 0 0 1 14 6v22q0 16-9 28H38"
               "Q22 88 8 68c-6-10 6-18 13-10z")
    return group(path(outline, sketch.linear(WHITE, "#E4E9F3"), **pen(NAVY, 3)),
                 line("M46 40v16M63 43v14M79 48v11", NAVY, 2.5), rect(34, 100, 54, 16, "#2469D6", rx=5, **pen(NAVY, 3)),
                 filter=sketch.shadow(3, 2))


def arrow(side, colour):
    chevron = line("M-5-13L8 0L-5 13", WHITE, 6)
    return Sketch(64, 64).add(circle(32, 32, 32, colour), place(32, 32, chevron, turn=180 if side == "left" else 0))


def cover(sketch, index):
    """The back of a piece that is still to be won."""
    x, y = index % 3 * PIECE_W, index // 3 * PIECE_H
    return place(x, y, rect(0, 0, PIECE_W, PIECE_H, sketch.linear("#3A7BE0", "#1D4AA3"), **pen(WHITE, 2)),
                 rect(8, 8, PIECE_W - 16, PIECE_H - 16, rx=6, opacity=0.4, **pen(WHITE, 1.5)),
                 text(index + 1, PIECE_W / 2, PIECE_H / 2 + 18, 50, WHITE))


def puzzle(sketch, covered, x=PAGE[0] / 2, scale=PUZZLE_SCALE):
    width, height = festival.SMALL_W, festival.SMALL_H
    frame = rect(-7, -7, width + 14, height + 14, WHITE, rx=16, filter=sketch.shadow(4, 5))
    pieces = group(SPRING.puzzles[0](), *(cover(sketch, index) for index in covered),
                   clip_path=sketch.clip(rounded(0, 0, width, height, 10)))
    return place(x - width * scale / 2, (PAGE[1] - height * scale) / 2, frame, pieces, scale=scale)


def sparkles(*places):
    return "".join(place(x, y, path(star(4, size, size / 4), "#FFF3B8")) for x, y, size in places)


def tap_a_piece(sketch):
    touch = circle(0, 0, 34, GOLD, fill_opacity=0.45, **pen(GOLD, 4))
    return puzzle(sketch, range(6)) + place(330, 186, touch, place(-47, -8, hand(sketch), scale=1.3))


def reveal_a_piece(sketch):
    won = rect(242, 48, 132, 192, rx=8, **pen(GOLD, 7))
    tick = place(374, 52, circle(0, 0, 27, "#2DB765", **pen(WHITE, 3)), line("M-12 1l8 8 16-17", WHITE, 6))
    return puzzle(sketch, (2, 3, 5)) + won + tick + sparkles((240, 236, 22), (228, 84, 14), (390, 200, 16))


def earn_the_badge(sketch):
    rays = around(12, path("M0 0L-16-130H16z", "#FFE9A8", opacity=0.3))
    medal = place(-festival.BADGE * 0.65, -91, festival.badge(SPRING, 2), scale=1.3)
    return (puzzle(sketch, (), x=232, scale=1.2) + place(472, 290, circle(0, 0, 140, sketch.glow(GOLD)), rays, medal)
            + sparkles((520, 130, 22), (566, 180, 13), (470, 84, 12)))


def pictures():
    sketch = Sketch(100, 124)
    yield sketch.add(hand(sketch)).picture(BUNDLE, "img_help_hand")
    for side in ("left", "right"):
        yield arrow(side, "#2469D6").picture(BUNDLE, f"btn_next_page_{side}")
        yield arrow(side, "#B4BAC6").picture(BUNDLE, f"btn_next_page_gray_{side}")
    for number, page in enumerate((tap_a_piece, reveal_a_piece, earn_the_badge), 1):
        sketch = Sketch(*PAGE)
        yield sketch.add(page(sketch)).picture(BUNDLE, f"img_match_0{number}")
