"""The pieces of a card face, their names, and a whole face laid out as the game lays it out."""

from sketch import place

from .courts import JACK, KING
from .pen import HEIGHT, WIDTH
from .stages import HEADROOM, PICTURE_HEIGHT

RANKS = range(1, KING + 1)
COURT_RANKS = range(JACK, KING + 1)
RANK_SIZE, RANK_PLACE = (52, 42), (4, 3)
MARK_SIZE, MARK_PLACE = (36, 36), (61, 6)
MAIN_SIZE, MAIN_PLACE = (WIDTH, PICTURE_HEIGHT), (0, HEIGHT - PICTURE_HEIGHT)


def picture_name(skin_id, *parts):
    return "_".join(map(str, (f"img_card{skin_id + 1:02}", *parts)))


def paper_name(skin_id, index):
    return picture_name(skin_id, ("background", "background2")[index])


def small_mark(skin, suit):
    return place(MARK_SIZE[0] / 2, MARK_SIZE[1] / 2, skin.small_finish(skin.cut[suit], skin.ink(suit)), scale=0.33)


def large_mark(skin, suit):
    return place(WIDTH / 2, PICTURE_HEIGHT / 2 - 1, skin.finish(skin.cut[suit], skin.ink(suit)), scale=0.76)


def court(skin, rank, suit):
    return place(WIDTH / 2, HEADROOM, skin.court.draw(rank, suit))


def face(skin, rank, suit):
    main = court(skin, rank, suit) if rank in COURT_RANKS else large_mark(skin, suit)
    corner = place(*RANK_PLACE, skin.lettering.draw(rank, skin.ink(suit))) + place(*MARK_PLACE, small_mark(skin, suit))
    return skin.paper(suit) + place(*MAIN_PLACE, main) + corner
