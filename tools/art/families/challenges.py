"""The daily challenge's cups and crowns, and the watermarks that mark a challenge's table."""

import emblems
from jewellery import (AMBER, AMETHYST, BRONZE, CLUB, EMERALD, GOLD, HEART, IVORY, LEAF, ONYX, PLATINUM, ROSE, RUBY,
                       SAPPHIRE, SILVER, TEAL, bead, crown, enamel, relief, sparkle, turned, wire)
from sketch import (Sketch, around, centred, circle, disc, group, line, mirrored, path, pen, place, polar,
                    rounded)

BUNDLE = "calendarchallenge"
LARGE = 240
SMALL = 64
WATERMARK = 420

# A cup's form: its bowl, its right handle, and half the width of its lip.
CLASSIC = ("M-56-88H56C58-30 40 8 0 16C-40 8-58-30-56-88Z", "M54-70C98-84 96-20 38-8", 61)
URN = ("M-42-88H42Q32-74 46-62C78-30 44 12 0 16C-44 12-78-30-46-62Q-32-74-42-88Z",
       "M42-76C70-108 104-76 82-46Q72-32 56-26", 48)
FACETED = ("M-60-88H60L46-12 14 16H-14L-46-12Z", "M56-72H88L78-34 46-16", 65)
TULIP = ("M-64-88H64C42-64 54-34 42-10Q30 12 0 16Q-30 12-42-10C-54-34-42-64-64-88Z",
         "M50-58C70-82 100-56 78-34Q62-22 62-10Q64 2 74-4M62-14H42", 68)

MONTHS = (
    (FACETED, PLATINUM._replace(base="#58B4EA", shade="#2A6CB8"), emblems.SNOWFLAKE), (TULIP, ROSE, HEART),
    (CLASSIC, EMERALD, CLUB), (URN, TEAL, emblems.UMBRELLA), (TULIP, AMETHYST, emblems.FLOWER),
    (FACETED, AMBER, emblems.SUN), (CLASSIC, SAPPHIRE, emblems.SAILBOAT), (URN, ONYX, emblems.CRESCENT),
    (TULIP, RUBY, emblems.APPLE), (CLASSIC, AMBER._replace(base="#E2601C", shade="#A3350C"), emblems.MAPLE),
    (FACETED, BRONZE._replace(base="#A8672F", shade="#70390F"), emblems.ACORN),
    (URN, EMERALD._replace(base="#14804A", shade="#0A4D2C"), emblems.FIR),
)


def cup(sketch, form, metal, colour, device):
    bowl, handle, lip = form

    def lathed(outline):
        return relief(sketch, outline, metal, 2, turned(sketch, metal))

    medallion = place(0, -35, relief(sketch, disc(35), metal, 1.6), enamel(sketch, disc(30), colour),
                      place(0, 0, relief(sketch, device, IVORY._replace(edge=colour.edge), 2.2), scale=0.45))
    return place(
        0, -4, mirrored(wire(handle, metal, 9)), lathed("M-9 12H9C6 40 14 52 34 60V68H-34V60C-14 52-6 40-9 12Z"),
        lathed(bowl), lathed(rounded(-18, 20, 36, 11, 5.5)), lathed(rounded(-lip, -97, 2 * lip, 12, 6)), medallion,
        relief(sketch, "M-44 67H44L49 98H-49Z", colour, 2, turned(sketch, colour._replace(light=colour.base))),
        lathed(rounded(-56, 96, 112, 11, 4)), relief(sketch, rounded(-22, 75, 44, 14, 3), metal, 1.3),
        mirrored(bead(sketch, 34, 82, 3.2, metal)), sparkle(-lip + 14, -90, 30))


def watermark(device):
    """`device` in a wreathed ring, faint enough to lie under the cards on any board."""
    white = "#fff"
    leaves = (place(*polar(176, angle), path(LEAF, white), turn=angle - 90 + splay, scale=1.25)
              for angle in range(44, 175, 11) for splay in (-26, 32))
    mark = place(WATERMARK / 2, WATERMARK / 2, mirrored(*leaves), circle(0, 0, 144, **pen(white, 5)),
                 around(48, circle(0, 130, 2.2, white)), device, place(0, -180, path(emblems.STAR, white), scale=0.5),
                 opacity=0.14)
    return Sketch(WATERMARK, WATERMARK).add(mark)


def pictures():
    for month, (form, colour, device) in enumerate(MONTHS, 1):
        yield centred(LARGE, LARGE, cup, form, GOLD, colour, device).picture(BUNDLE, f"icon_cup_{month}_on")
    for name, metal, colour, scale in (("brass", BRONZE, EMERALD, 0.92), ("silvery_big", SILVER, SAPPHIRE, 1)):
        milestone = centred(LARGE, LARGE, cup, CLASSIC, metal, colour, emblems.STAR, scale=scale)
        yield milestone.picture(BUNDLE, f"img_daily_challenge_cup_{name}")

    on_time, late = (GOLD, RUBY), (SILVER, SAPPHIRE)
    for name, size, look in (("img_crown", SMALL, on_time), ("img_crown_normal", SMALL, late),
                             ("img_crown_big", LARGE, on_time), ("img_crown_big_2", LARGE, on_time),
                             ("img_crown_normal_big", LARGE, late)):
        yield centred(size, size, crown, *look, scale=size / 108).picture(BUNDLE, name)

    calendar = group(line(rounded(-76, -68, 152, 144, 18) + "M-76-30H76M-38-84v28M38-84v28", "#fff", 9),
                     place(0, 24, path(emblems.CORONET, "#fff", fill_rule="evenodd"), scale=0.9))
    jigsaw = place(-6, 6, path(emblems.JIGSAW, "#fff"), scale=1.9, turn=-10)
    for name, device in (("img_daily_challenge", calendar), ("img_stickers_match", jigsaw)):
        yield watermark(device).picture(f"{name}_png", name)
