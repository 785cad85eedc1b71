"""The pieces of every card-front skin, and the fans of cards that stand for a skin in the shop and in rewards."""

from cards import faces
from cards.courts import JACK, KING, QUEEN
from cards.ornaments import PALE_GOLD, sparkle
from cards.papers import CARD, sheet
from cards.pen import BLACK, HEIGHT, WHITE, WIDTH, blurred, card_outline, clipped, graded, oval, wash
from cards.skins import SKINS
from cards.suits import SUITS
from picture import Picture, svg
from sketch import line, place, rounded

CARD_SIZE = (WIDTH, HEIGHT)
SHADOW_MARGIN = 8
THUMBNAIL_SIZE, REWARD_SIZE = (200, 170), (300, 260)
REWARD_SKINS = ("illustration", "retro", "luxury", "blackhole")


def pieces(skin_id, skin):
    """(name, size, drawing) of each piece of one skin."""
    for index, paper in enumerate(skin.papers):
        yield faces.paper_name(skin_id, index), CARD_SIZE, paper
    for rank in faces.RANKS:
        yield faces.picture_name(skin_id, "number", rank), faces.RANK_SIZE, skin.lettering.draw(rank, WHITE)
    for suit in SUITS:
        yield faces.picture_name(skin_id, "rightpattern", suit), faces.MARK_SIZE, faces.small_mark(skin, suit)
        yield faces.picture_name(skin_id, "mainpattern", suit), faces.MAIN_SIZE, faces.large_mark(skin, suit)
        for rank in faces.COURT_RANKS:
            yield faces.picture_name(skin_id, "mainpattern", suit, rank), faces.MAIN_SIZE, faces.court(skin, rank, suit)


def shadow():
    return place(0, 1.5, blurred(2.2, wash(CARD, BLACK, 0.4)))


def sheen():
    return clipped(CARD, blurred(3, wash("M-10 96L112 10V40L-10 126ZM-10 136L112 50V58L-10 144Z", WHITE, 0.16)))


def fan(cards, spread, step):
    """The cards held from left to right, `spread` degrees and `step` pixels apart, the middle one at the origin."""
    places = (i - (len(cards) - 1) / 2 for i in range(len(cards)))
    return "".join(
        place(
            spot * step, spot * spot * spread / 3, place(-WIDTH / 2, -HEIGHT / 2, shadow() + card), turn=spot * spread
        )
        for spot, card in zip(places, cards)
    )


def thumbnail(word, cards):
    drawing = place(THUMBNAIL_SIZE[0] / 2, 80, fan(cards, 12, 39), scale=0.9)
    return Picture("themebagthumbnail", f"img_card_group_{word}", svg(*THUMBNAIL_SIZE, drawing))


def locked_card():
    padlock = line("M-11 -4V-14A11 11 0 0 1 11 -14V-4", "#7B8394", 5.5) + wash(rounded(-19, -6, 38, 31, 6), "#7B8394")
    keyhole = wash(oval(0, 6, 4), "#D5D9E0") + line("M0 8V16", "#D5D9E0", 3.4)
    return sheet(graded(CARD, "#E1E4EA", "#BFC4CF"), "#8A91A0", padlock + keyhole) + line(
        card_outline(6), "#A5ACBA", 1.2
    )


def reward(skin):
    hand = ((1, "diamonds"), (JACK, "clubs"), (QUEEN, "hearts"), (KING, "spade"))
    cards = place(REWARD_SIZE[0] / 2, 128, fan([faces.face(skin, *card) for card in hand], 12, 40), scale=1.08)
    glints = "".join(
        place(x, y, sparkle(size, PALE_GOLD))
        for x, y, size in ((34, 42, 14), (62, 22, 7), (264, 36, 11), (250, 238, 9), (44, 232, 7))
    )
    return Picture("themebag", f"img_reward_{skin.word}", svg(*REWARD_SIZE, cards + glints))


def pictures():
    for skin_id, skin in enumerate(SKINS):
        for name, size, drawing in pieces(skin_id, skin):
            yield Picture("cardfront", name, svg(*size, drawing))
        yield thumbnail(
            skin.word, [faces.face(skin, *card) for card in ((1, "spade"), (KING, "clubs"), (QUEEN, "hearts"))]
        )
        if skin.word in REWARD_SKINS:
            yield reward(skin)
    yield thumbnail("gary", [locked_card()] * 3)
    yield Picture("cardfront", "img_card_highlight", svg(*CARD_SIZE, sheen()))
    margins = 2 * SHADOW_MARGIN
    yield Picture(
        "cardfront",
        "img_card_shadow",
        svg(WIDTH + margins, HEIGHT + margins, place(SHADOW_MARGIN, SHADOW_MARGIN, shadow())),
    )
