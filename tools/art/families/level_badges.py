"""The badges of the 35 level titles: seven orders of five grades.

An order has its own frame, metal and enamel, and is more richly dressed than the one before. A grade has its own
device and one more star on the ribbon.
"""

from typing import NamedTuple

import emblems
from jewellery import (AMETHYST, BRONZE, CLUB, DIAMOND, EMERALD, GOLD, HEART, IVORY, ONYX, PLATINUM, RUBY,
                       SAPPHIRE, SILVER, SPADE, TEAL, WOOD, Material, bead, crown, enamel, faceted_star, gem, laurel,
                       relief, sparkle)
from sketch import around, centred, disc, group, mirrored, path, place, polar, regular, rounded, star

SIZE = 200
HEATER = "M0-66Q26-52 56-52V0Q56 46 0 68Q-56 46-56 0V-52Q-26-52 0-66Z"
CARTOUCHE = "M0-66Q14-52 38-58L58-38Q48-20 56 2Q58 44 0 68Q-58 44-56 2Q-48-20-58-38L-38-58Q-14-52 0-66Z"
QUATREFOIL = "M-38-38A40 40 0 0 1 38-38A40 40 0 0 1 38 38A40 40 0 0 1-38 38A40 40 0 0 1-38-38Z"
FEATHER = "M0 0C-12-14-13-42 0-66C10-44 12-16 0 0Z"


def rivets(sketch, _):
    return around(10, bead(sketch, 0, -56.5, 2.6, BRONZE))


def streamers(sketch, order):
    tail = relief(sketch, "M-17 0H17V-92L0-82-17-92Z", order.field, 1.6) + path("M-4 0H4V-83L0-81-4-83Z", IVORY.base)
    return mirrored(place(4, 0, tail, turn=30))


def swords(sketch, order):
    sword = (relief(sketch, "M-6-80H6V84L0 100-6 84Z", order.metal, 1.4)
             + relief(sketch, rounded(-4, -104, 8, 22, 2), order.field, 1.4)
             + relief(sketch, rounded(-18, -85, 36, 7, 3.5), GOLD, 1.4) + bead(sketch, 0, -106, 6, GOLD))
    return mirrored(place(0, 2, sword, turn=42))


def wreath(sketch, order):
    return laurel(sketch, order.metal, 66, first=140, last=52, leaves=7)


def wings(sketch, order):
    plumes = ((112, 0.7), (88, 0.78), (66, 0.88), (46, 1.04), (28, 1.2))
    return mirrored(*(place(40, 22 - (112 - turn) * 0.3, relief(sketch, FEATHER, order.metal, 1.6), turn=turn, scale=size)
                      for turn, size in plumes))


def sunburst(_, order):
    return faceted_star(order.metal, tips=16, outer=90, inner=62)


def crest_stone(_, order):
    return gem(0, -60, 12, order.field)


def crest_crown(sketch, order):
    return place(0, -68, crown(sketch, GOLD, order.ribbon), scale=0.62)


def glitter(*_):
    return group(*(sparkle(*polar(radius, angle), size) for radius, angle, size in ((72, -48, 26), (84, 52, 18), (66, 104, 14))))


class Order(NamedTuple):
    frame: str
    metal: Material
    field: Material
    ribbon: Material
    behind: tuple
    in_front: tuple
    devices: tuple


ORDERS = (
    Order(disc(63), WOOD, EMERALD, EMERALD, (), (rivets,),
          (emblems.SPROUT, CLUB, DIAMOND, HEART, emblems.CHEVRONS)),
    Order(regular(6, 69), BRONZE, TEAL, TEAL, (streamers,), (),
          (emblems.COMPASS, emblems.MORTARBOARD, emblems.FLAME, emblems.ANCHOR, emblems.SAILBOAT)),
    Order(HEATER, SILVER, SAPPHIRE, SAPPHIRE, (swords,), (),
          (emblems.STAR, emblems.CARDS, emblems.TARGET, emblems.HOURGLASS, emblems.KEY)),
    Order(star(16, 65, 60), GOLD, RUBY, RUBY, (wreath,), (crest_stone,),
          (emblems.SHIELD, emblems.BOOK, emblems.BOLT, emblems.FIN, emblems.BULB)),
    Order(CARTOUCHE, PLATINUM, AMETHYST, AMETHYST, (wings,), (crest_stone,),
          (emblems.COMET, SPADE, emblems.CUP, emblems.MOUNTAINS, emblems.KNIGHT)),
    Order(QUATREFOIL, GOLD, ONYX, RUBY, (wings,), (crest_crown,),
          (emblems.FLEUR_DE_LIS, emblems.SWORD, emblems.TOWER, emblems.CORONET, emblems.BRILLIANT)),
    Order(disc(60), GOLD, SAPPHIRE, AMETHYST, (sunburst, lambda sketch, order: wings(sketch, order._replace(metal=PLATINUM))),
          (crest_crown, glitter), (emblems.INFINITY, emblems.TEMPLE, emblems.LOTUS, emblems.TRIDENT, emblems.SUN)),
)


def ribbon(sketch, material, stars):
    tails = mirrored(relief(sketch, "M40 52 76 46 69 60 80 71 44 77Z", material._replace(light=material.base), 1.4))
    band = relief(sketch, "M-57 42Q0 58 57 42L60 66Q0 82-60 66Z", material, 1.6)
    places = ((index - (stars - 1) / 2) * 21 for index in range(stars))
    return group(tails, band, *(place(x, 62.5 - x * x / 420, faceted_star(GOLD), scale=0.19, turn=-x / 4) for x in places))


def badge(sketch, order, grade):
    device_metal = GOLD if order.metal is GOLD else IVORY._replace(edge=order.field.edge)
    device = place(0, -3, relief(sketch, order.devices[grade], device_metal, 2.4), scale=0.66)
    return place(
        0, 3, *(dress(sketch, order) for dress in order.behind), relief(sketch, order.frame, order.metal, 2.6),
        place(0, 0, enamel(sketch, order.frame, order.field), scale=0.8), group(device, filter=sketch.shadow(2, 1.2)),
        *(dress(sketch, order) for dress in order.in_front), ribbon(sketch, order.ribbon, grade + 1))


def pictures():
    titles = ((order, grade) for order in ORDERS for grade in range(len(order.devices)))
    for number, title in enumerate(titles, 1):
        name = f"img_level_title_{number}"
        yield centred(SIZE, SIZE, badge, *title).picture(f"{name}_png", name)
