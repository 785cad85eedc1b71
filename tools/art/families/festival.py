"""The pictures that the local server hands out: for each season three puzzles, three badges and two banners.

A puzzle is cut into pieces of 102 x 148, three by two or five by three, so each scene keeps something to discover in
every piece. The banners leave their left half quiet for the title that the game writes there.
"""

from typing import Callable, NamedTuple

import festival_motifs as m
from festival_motifs import at, box, faded, hills, line, scatter, shape
from picture import Picture, svg

BUNDLE = "festival_server"
SMALL_W, SMALL_H = 306, 296
BIG_W, BIG_H = 510, 444
TOP = (690, 300)
ENTRY = (600, 200)
BADGE = 160

CHERRY = m.tree("#E883AC", "#F9B3CE", "#FFE6EF")
GREEN_TREE = m.tree("#3C8A4E", "#5DAE58", "#9AD473")
AUTUMN_TREES = [m.tree("#B8382B", "#DE5633", "#F58D4E"), m.tree("#D9751F", "#F59C2F", "#FFC95C"),
                m.tree("#CF9A1E", "#F2C238", "#FFE588")]
FALLING_LEAVES = [m.maple_leaf(colour) for colour in ("#DE5633", "#F59C2F", "#F2C238")]
TULIP_COLOURS = ("#EE4B5A", "#FFCE35", "#F78FB8", "#9B6BDB", "#FF8F3F")
TULIPS = [m.tulip(colour) for colour in TULIP_COLOURS]
BLOSSOMS = [m.blossom(), m.blossom("#FFFFFF"), m.blossom("#FBB4CF")]
PETAL = m.oval(0, 0, 4, 2.3, "#FFDDE9")
SNOWY_PINE = m.pine(snowy=True)
SNOWFIELD = ("#F7FBFF", "#B9CFF0")


def clouds(*places, shade="#E4F0FB"):
    return "".join(at(x, y, m.cloud(shade), scale) for x, y, scale in places)


def songbird():
    twigs = line("M-5 238Q110 196 200 214T315 186", "#62403A", 9) + line(
        "M60 219Q44 170 20 140M220 216Q250 240 284 256M311 20Q260 22 212 52M262 29Q266 60 284 84", "#62403A", 4.5)
    spots = ((22, 140), (48, 176), (14, 176), (30, 228), (70, 232), (232, 208), (262, 244), (290, 258), (286, 196),
             (212, 52), (250, 28), (284, 84), (292, 26), (268, 58))
    flowers = "".join(at(x, y, m.leaf("#6DB65C"), .95, i * 83) + at(x, y, BLOSSOMS[i % 3], 1.5 - i % 3 * .2, i * 20)
                      for i, (x, y) in enumerate(spots))
    return (box(0, 0, SMALL_W, SMALL_H, ("#79C4F2", "#E6F7F2")) + m.sun(130, 120, 52, "#FFFBE0") + clouds((50, 70, .8))
            + hills(SMALL_W, SMALL_H, (262, 246, 272), ("#B2DF8E", "#7CC46C")) + twigs + flowers
            + at(140, 208, m.robin(), 1.55) + scatter(4, 10, (0, 0, SMALL_W, SMALL_H), [PETAL], sway=90))


def tulip_fields():
    horizon, rows = 272, ""
    for i in range(-7, 7):
        colour = TULIP_COLOURS[i % 5]
        rows += shape(f"M{255 + i * 38} {horizon}h31L{255 + i * 130 + 100} {BIG_H}h-100z", colour)
    speckles = faded(.35, scatter(6, 420, (0, horizon + 3, BIG_W, BIG_H), [m.oval(0, 0, 2, 2.6, "#FFFFFF")], (.4, 1.5)))
    return (box(0, 0, BIG_W, horizon, ("#4FA9EC", "#E6F7F7")) + m.sun(62, 62, 26)
            + clouds((170, 92, 1.1), (455, 70, .9), (60, 176, .7), (270, 44, .55)) + at(215, 150, m.gulls("#35507E"))
            + hills(BIG_W, horizon, (236, 222, 250, 228), "#A5D6A4") + hills(BIG_W, BIG_H, (252, 262, 246), "#58A855")
            + at(42, 266, CHERRY, .72) + at(130, 268, m.cottage("#FFF4E2", "#D9594A", "#BFE4FA"), .62)
            + at(205, 266, GREEN_TREE, .5) + at(470, 264, CHERRY, .85) + rows + speckles
            + at(345, 280, m.windmill(), 2.05)
            + scatter(1, 30, (0, 440, BIG_W, 478), TULIPS, (.75, 1.05), 9)
            + at(110, 330, m.butterfly("#3F7FE0"), 1.2, -20))


def blossom_bridge():
    shore = 296
    scenery = (box(0, 0, BIG_W, shore, ("#8FB8F0", "#FBDDE8", "#FFF1D8")) + m.sun(372, 104, 28)
               + at(250, 280, m.mountain("#7584C9", "#C9BCE2"), 2.2)
               + clouds((130, 120, .9), (420, 168, .7), shade="#FBDDE8")
               + hills(BIG_W, shore, (244, 272, 276, 240), "#8FC79A")
               + scatter(2, 14, (0, 280, BIG_W, 292), [CHERRY, CHERRY, GREEN_TREE], (.36, .48))
               + at(255, shore, m.bridge(), 1.2)
               + shape(f"M0 264Q100 262 160 {shore}H0zM{BIG_W} 264Q410 262 350 {shore}H{BIG_W}z", "#62B05E")
               + at(56, 284, CHERRY, 1.75) + at(462, 284, CHERRY, 1.5, mirror=True))
    petals = "".join(at(0, 3, m.leaf("#FFC6DC"), .7, turn) for turn in (-64, 64, -32, 32, 0))
    lily = m.oval(0, 3, 24, 7, "#4C9E5C") + petals
    return (m.lake(BIG_W, shore, BIG_H, scenery, ("#8FD0E4", "#3E8CC4")) + at(250, 396, m.swan(), .85)
            + at(168, 376, m.swan(), .55) + at(52, 408, lily, 1.2) + at(452, 396, lily, 1.1) + at(372, 424, lily, .9)
            + at(260, 40, m.gulls("#55598F")) + scatter(9, 36, (0, 10, BIG_W, 380), [PETAL], sway=90))


def evening_sail():
    return (box(0, 0, SMALL_W, 200, ("#6C5FC0", "#F5849A", "#FFD487")) + m.sun(238, 176, 36)
            + clouds((52, 66, .75), (262, 84, .55), shade="#FBB5B5") + hills(110, 200, (168, 200), "#8A5FA6")
            + box(0, 198, SMALL_W, 98, ("#4FB0CF", "#1D5C9E")) + m.ripples((0, 206, SMALL_W, SMALL_H), count=18)
            + m.ripples((216, 202, 262, 280), "#FFE9A8", 22) + at(140, 250, m.sailboat(), 2) + at(246, 42, m.gulls()))


def lighthouse_bay():
    cliff = (shape("M510 232H318Q296 246 292 280L268 300L256 330Q380 350 510 336z", ("#B08A72", "#705A5E"))
             + faded(.2, shape("M330 250L316 296L334 338L350 290zM420 250L396 300L424 342L436 296zM490 250L470 300L500 338z", m.INK))
             + shape("M510 212Q380 204 322 226Q300 238 302 250Q330 242 350 254Q390 244 420 256Q470 244 510 256z",
                 ("#86CB66", "#4FA04F"))
             + line("M246 331Q380 354 510 338", "#FFFFFF", 5))
    beach = "M0 338Q90 334 170 372T360 404T510 416"
    return (box(0, 0, BIG_W, 240, ("#2F9BEA", "#CFF1FA")) + m.sun(70, 68, 30)
            + clouds((215, 96, 1.15), (470, 76, .75), (50, 190, .7))
            + at(275, 160, m.gulls("#2A4A80"), 1.2) + box(0, 232, BIG_W, 212, ("#1B7FCB", "#37C0D8", "#9BEBDD"))
            + m.ripples((0, 240, BIG_W, 390), count=44) + cliff
            + at(452, 230, m.cottage("#FFFDF6", "#E0473F", "#8FD0F0"), .7)
            + at(366, 234, m.lighthouse(), 1.95) + at(170, 296, m.sailboat(), .95) + at(56, 248, m.sailboat(), .36)
            + line(beach, "#FFFFFF", 16) + shape(beach + "V444H0z", ("#FBE6B4", "#F0C987"))
            + shape("M62 408H140L164 432H78z", "#2F7FD6") + line("M88 410L104 430M114 410L132 430", "#FFFFFF", 5)
            + at(52, 424, m.parasol(), 1.15, 12) + at(250, 422, m.starfish(), 1.05, 20)
            + at(446, 430, m.starfish(), .7))


def balloon_meadow():
    return (box(0, 0, BIG_W, 330, ("#3FA3EC", "#BFE8F7", "#FFF3C9")) + m.sun(452, 56, 26)
            + clouds((60, 64, .85), (350, 200, .9), (160, 232, .6)) + hills(BIG_W, 340, (262, 286, 250, 274), "#93C4C4")
            + hills(BIG_W, 380, (306, 284, 312, 290), ("#9AD473", "#66B458"))
            + at(400, 312, m.cottage("#FFF4E2", "#D9594A", "#BFE4FA"), .42)
            + "".join(at(x, y, GREEN_TREE, .38) for x, y in ((40, 314), (140, 298), (172, 300), (350, 318), (452, 304)))
            + hills(BIG_W, BIG_H, (330, 342, 326), ("#D9C23C", "#3F8A3E", "#2C6B36"))
            + scatter(3, 80, (0, 354, BIG_W, 392), [m.sunflower()], (.2, .42), 10)
            + scatter(7, 15, (0, 440, BIG_W, 486), [m.sunflower()], (.7, 1.05), 12)
            + at(242, 236, m.balloon("#E8484A", "#FFF3D6"), 2.1) + at(78, 232, m.balloon("#7A5BD6", "#FFCE35"), 1.2)
            + at(372, 140, m.balloon("#FF9A2E", "#FFF3D6"), .9) + at(456, 244, m.balloon("#19A79B", "#FFF3D6"), .8))


def woodland_fox():
    return (box(0, 0, SMALL_W, SMALL_H, ("#2F6F78", "#A9CBA0", "#FFE7A8")) + m.glow(150, 140, 150, "#FFF4C2")
            + faded(.35, scatter(2, 8, (0, 225, SMALL_W, 235), [m.pine("#3F7F78")], (1.1, 1.5)))
            + hills(SMALL_W, SMALL_H, (226, 214, 232), ("#C99A3C", "#8A5A2B")) + at(4, 236, AUTUMN_TREES[0], 1.9)
            + at(312, 240, AUTUMN_TREES[2], 2) + scatter(5, 22, (0, 240, SMALL_W, 296), FALLING_LEAVES, (.5, .9), 180)
            + at(146, 270, m.fox(), 1.8) + at(46, 278, m.toadstool(), .52) + at(76, 286, m.toadstool(), .3)
            + scatter(3, 6, (40, 10, 270, 70), FALLING_LEAVES, (.6, .8), 90))


def pumpkin_farm():
    furrows = "".join(f"M{255 + i * 36} 322L{255 + i * 84} 450" for i in range(-7, 8))
    return (box(0, 0, BIG_W, 290, ("#5E9BD1", "#FBD9A5", "#FFB873")) + m.sun(150, 196, 36)
            + clouds((86, 80, 1), (420, 62, .85), shade="#FBD9B5") + at(255, 84, m.gulls(), 1.3)
            + hills(BIG_W, 320, (222, 238, 204, 226), "#C98B6B")
            + scatter(4, 18, (0, 262, BIG_W, 272), AUTUMN_TREES, (.34, .5))
            + hills(BIG_W, 340, (268, 258, 270), ("#EBC255", "#CF9A36")) + at(462, 298, AUTUMN_TREES[1], 1.7)
            + at(318, 300, m.cottage("#C43D35", "#54414B"), 1.45) + at(52, 304, AUTUMN_TREES[0], 1.55)
            + box(0, 318, BIG_W, 126, ("#94602F", "#5F3A22")) + faded(.25, line(furrows, "#3A2214", 5))
            + at(2, 322, m.fence(506))
            + scatter(2, 46, (0, 334, BIG_W, 446), [m.leaf("#6E963A"), m.tuft("#86A844")], (.6, 1.2), 80)
            + "".join(at(x, y, m.pumpkin(), scale) for x, y, scale in (
                (40, 352, .28), (196, 350, .26), (330, 354, .3), (470, 352, .26), (258, 396, .52), (440, 420, .7),
                (120, 430, .9), (350, 434, .42), (30, 434, .36)))
            + scatter(6, 12, (0, 20, BIG_W, 200), FALLING_LEAVES, (.5, .75), 120))


def golden_lake():
    shore = 280
    scenery = (box(0, 0, BIG_W, shore, ("#4C9BD9", "#D6ECF0", "#FFE9BD")) + m.sun(62, 60, 24)
               + clouds((440, 70, .95), (180, 66, .6))
               + at(120, 260, m.mountain("#7C86BD", "#C5BBD0"), 1.55)
               + at(320, 262, m.mountain("#646FAD", "#BDB0C9"), 2.15)
               + scatter(1, 34, (0, 256, BIG_W, 268), [m.pine("#35705E")], (.5, .72))
               + hills(BIG_W, shore, (260, 268, 258), "#B98532")
               + scatter(8, 15, (0, 268, BIG_W, 276), AUTUMN_TREES, (.55, .8))
               + at(250, 278, m.cottage("#B87A48", "#54414B"), .72))
    bank = shape("M510 372Q420 366 360 404Q320 430 290 444H510zM0 398Q70 396 130 444H0z", ("#C99A3C", "#7A5028"))
    return (m.lake(BIG_W, shore, BIG_H, scenery, ("#6DB4CC", "#225C8F")) + bank
            + at(440, 420, m.deer(), 1.15, mirror=True)
            + at(196, 368, m.sailboat(), .62) + at(34, 432, m.toadstool(), .42) + at(66, 438, m.toadstool(), .26)
            + scatter(3, 9, (340, 424, BIG_W, 442), FALLING_LEAVES, (.5, .7), 180))


def snowman_garden():
    return (box(0, 0, SMALL_W, 230, ("#3D7FD1", "#BFE0F7")) + m.glow(150, 130, 130, "#E6F4FF")
            + hills(SMALL_W, SMALL_H, (190, 208, 180), "#D5E5FA") + at(36, 226, SNOWY_PINE, 1.3)
            + at(278, 222, SNOWY_PINE, 1.1)
            + hills(SMALL_W, SMALL_H, (228, 216, 232), SNOWFIELD) + at(153, 272, m.snowman(), 2.25)
            + at(232, 142, m.robin(), .36, mirror=True) + at(42, 44, m.snowflake(), .42)
            + at(262, 48, m.snowflake(), .32, 15)
            + m.snowfall(SMALL_W, SMALL_H))


def lantern_village():
    houses = ((70, 300, .72, "#4F8FA8"), (178, 290, .62, "#D9A04A"), (350, 294, .68, "#C4574F"),
              (452, 306, .66, "#7A6BB8"),
              (104, 396, 1.12, "#C4574F"), (412, 400, 1.05, "#3F8A7E"))
    village = "".join(m.glow(x, y - 16, 84 * scale, m.LAMPLIGHT) + at(x, y, m.cottage(wall, m.SNOW), scale)
                      for x, y, scale, wall in houses)
    baubles = "".join(m.glow(x, y, 8, m.LAMPLIGHT) + m.disc(x, y, 2.2, colour) for x, y, colour in (
        (-4, -76, "#FF6B6B"), (7, -58, m.LAMPLIGHT), (-10, -52, "#6BD0FF"), (-14, -28, m.LAMPLIGHT),
        (2, -32, "#FF6B6B"),
        (16, -26, "#6BD0FF"), (0, -102, m.LAMPLIGHT)))
    return (box(0, 0, BIG_W, 300, ("#141E55", "#3B4FA0", "#B58CC0")) + m.stars(BIG_W, 190) + m.moon(420, 74, 32)
            + at(100, 270, m.mountain("#5563AD", "#7C7CBD"), 1.6) + at(390, 270, m.mountain("#5563AD", "#7C7CBD"), 1.25)
            + scatter(4, 30, (0, 262, BIG_W, 274), [m.pine("#27477A")], (.34, .52))
            + hills(BIG_W, BIG_H, (268, 262, 272), ("#B4C4EE", "#DFE9FB", "#A9BDE8"))
            + faded(.5, shape("M252 292Q214 350 190 444H330Q300 350 272 292z", "#FFFFFF"))
            + at(262, 294, m.clock_tower(), 1.75)
            + village + at(258, 418, SNOWY_PINE + baubles, 1.1) + at(12, 440, SNOWY_PINE, 1.1)
            + at(500, 444, SNOWY_PINE, 1.15)
            + at(330, 428, m.snowman(), .48) + m.snowfall(BIG_W, BIG_H))


def northern_lights():
    return (box(0, 0, BIG_W, 320, ("#0C1440", "#153B6E", "#2B8A96")) + m.stars(BIG_W, 240) + m.aurora(BIG_W)
            + "".join(at(x, 316, m.mountain("#4A67A8", "#2E4F8A"), scale) for x,
                scale in ((70, 1.1), (420, 1.35), (250, .9)))
            + scatter(2, 36, (0, 314, BIG_W, 326), [m.pine("#16385A")], (.3, .5))
            + hills(BIG_W, BIG_H, (320, 314, 326), ("#A5D6E0", "#86A8DB")) + m.glow(384, 336, 64, m.LAMPLIGHT)
            + at(388, 350, m.cottage("#A8623F", m.SNOW), .66) + hills(BIG_W, BIG_H, (376, 366, 396, 384), SNOWFIELD)
            + at(40, 412, SNOWY_PINE, 1.9) + at(100, 424, SNOWY_PINE, 1.1) + at(480, 428, SNOWY_PINE, 1.5)
            + at(226, 414, m.deer(), 1.5) + at(332, 422, m.deer("#A8724C"), .8, mirror=True))


class Season(NamedTuple):
    name: str
    puzzles: tuple[Callable[[], str], ...]
    emblems: tuple[str, ...]  # one for each badge, about 100 units tall and standing on its origin
    enamel: tuple[str, str]
    sky: tuple[str, ...]
    far_hills: str
    ground: tuple[str, str]
    trees: list[str]
    undergrowth: list[str]
    airborne: list[str]
    foreground: str  # the banner's subject, measured from its top right corner


def spring_foreground():
    return (m.sun(-196, 112, 22) + at(-22, 170, CHERRY, 1.05) + at(-122, 176, m.windmill(), 1.25)
            + at(-226, 150, m.butterfly("#FFCE35"), .8, -20))


def summer_foreground():
    return (m.sun(-38, 46, 20) + clouds((-214, 70, .55), (-30, 104, .45))
            + at(-112, 156, m.balloon("#E8484A", "#FFF3D6"), 1.4)
            + at(-200, 140, m.balloon("#7A5BD6", "#FFCE35"), .58))


def autumn_foreground():
    return (m.sun(-186, 104, 24) + at(-30, 172, AUTUMN_TREES[1], 1.35) + at(-122, 188, m.fox(), 1.15)
            + at(-184, 190, m.pumpkin(), .46))


def winter_foreground():
    return (m.moon(-190, 52, 20) + at(-206, 172, m.cottage("#C4574F", m.SNOW), .56) + at(-34, 180, SNOWY_PINE, 1.3)
            + at(-114, 188, m.snowman(), 1.35))


SEASONS = (
    Season("spring", (songbird, tulip_fields, blossom_bridge),
           (at(4, -8, m.robin()), at(0, -2, m.windmill(), .84), at(0, -50, m.blossom(), 3.5)), ("#8AD8C6", "#2A9484"),
           ("#2F74C8", "#7DBDEB", "#FBDDE8"), "#8FC79A", ("#7CC46C", "#3F8F4A"), [CHERRY, CHERRY, GREEN_TREE], TULIPS,
           [PETAL], spring_foreground()),
    Season("summer", (evening_sail, lighthouse_bay, balloon_meadow),
           (m.sailboat(), m.lighthouse(), m.balloon("#E8484A", "#FFF3D6")), ("#7FD4F7", "#2479CF"),
           ("#1668C4", "#4FB2EE", "#FFF3C9"), "#7DBDB4", ("#9AD473", "#4A9A45"), [GREEN_TREE], [m.sunflower()],
           [""], summer_foreground()),
    Season("autumn", (woodland_fox, pumpkin_farm, golden_lake),
           (at(-6, -2, m.fox(), .86), at(0, -10, m.pumpkin(), .86), at(0, -50, FALLING_LEAVES[2], 3.1)),
           ("#A8475E", "#55203F"),
           ("#5A3580", "#D9656A", "#FFC27A"), "#B06A62", ("#D9A53F", "#8A5A2B"), AUTUMN_TREES,
           [at(0, -34, leaf, 1.2, 50) for leaf in FALLING_LEAVES], [at(0, 0, leaf, .5) for leaf in FALLING_LEAVES],
           autumn_foreground()),
    Season("winter", (snowman_garden, lantern_village, northern_lights),
           (m.snowman(), at(0, -8, m.cottage("#C4574F", m.SNOW), .84), at(0, -50, m.snowflake(), .95)),
           ("#4F86DB", "#1B2F78"),
           ("#141E55", "#3B4FA0", "#B58CC0"), "#7F8FCF", SNOWFIELD, [SNOWY_PINE], [""],
           [m.disc(0, 0, radius, m.SNOW) for radius in (1.2, 2)], winter_foreground()),
)


def banner(season, width, height):
    """Drawn 200 units high and scaled to fit."""
    span = width * 200 / height
    land = (hills(span, 200, (150, 140, 152, 136, 142), season.far_hills)
            + scatter(3, 16, (0, 164, span, 170), season.trees, (.2, .34))
            + hills(span, 200, (168, 162, 166, 158), season.ground))
    air = scatter(7, 18, (span / 2, 0, span, 130), season.airborne, sway=90)
    return at(0, 0, box(0, 0, span, 170, season.sky) + land + air + at(span, 0, season.foreground)
              + scatter(5, 30, (0, 204, span, 214), season.undergrowth, (.28, .42), 8), height / 200)


# Light, middle and dark: bronze, silver and gold.
METALS = (("#F7C79B", "#CD8448", "#8F5226"), ("#FFFFFF", "#C3CCDC", "#7E8AA3"), ("#FFF0A8", "#F5B82E", "#B87A12"))


def badge(season, rank):
    light, middle, dark = METALS[rank]
    ribbon = shape("M12 30L44 20L62 78L44 73L32 88z", season.enamel[1]) + line("M28 26L43 70", light, 3)
    medal = (m.symmetric(ribbon) + m.around(20, m.disc(0, -58, 9.5, dark)) + m.around(20, m.disc(0, -57, 8, middle))
             + m.disc(0, 0, 59, (light, middle, dark)) + m.disc(0, 0, 52, (dark, light))
             + m.disc(0, 0, 49, season.enamel)
             + faded(.12, m.around(12, shape("M0 0L-6.400-48.500H6.400z", "#FFFFFF")))
             + at(0, 38, season.emblems[rank], .76))
    return at(BADGE / 2, 70, medal)


def pictures():
    for season in SEASONS:
        def picture(kind, size, body):
            return Picture(BUNDLE, f"festival_{season.name}_{kind}", svg(*size, body))

        yield picture("top", TOP, banner(season, *TOP))
        yield picture("entry", ENTRY, banner(season, *ENTRY))
        for rank, scene in enumerate(season.puzzles):
            yield picture(f"puzzle_{rank + 1}", (BIG_W, BIG_H) if rank else (SMALL_W, SMALL_H), scene())
            yield picture(f"badge_{rank + 1}", (BADGE, BADGE), badge(season, rank))
