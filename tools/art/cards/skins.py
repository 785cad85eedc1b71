"""The nine card-front skins. A skin's id is its place in SKINS."""

from typing import Callable, NamedTuple

from sketch import element, mix

from . import courts, papers, stages, suits
from .courts import KING, Colours, Court, person
from .ornaments import GOLD, PALE_GOLD

RANK_TEXTS = ("A", *map(str, range(2, 11)), "J", "Q", "K")


class Lettering(NamedTuple):
    family: str
    size: float
    baseline: float = 37
    swell: float = 0  # Outline added to faces whose hairlines would vanish in a small window.
    ten_squeeze: float = 0.92
    tailed: str = "Q"  # Letters that hang below the baseline, and are shortened to stay in the card's top strip.
    tailed_height: float = 0.92

    def draw(self, rank, colour):
        text = RANK_TEXTS[rank - 1]
        squeeze, spacing = (self.ten_squeeze, -2.5) if text == "10" else (1, 0)
        left = {"10": 2, "J": 7 if "J" in self.tailed else 3}.get(text, 3)
        height = self.tailed_height if text in self.tailed else 1
        return element(
            "text",
            text,
            transform=f"translate({left} 2) scale({squeeze} {height})",
            y=self.baseline - 2,
            font_family=self.family,
            font_weight="bold",
            font_size=self.size,
            letter_spacing=spacing,
            fill=colour,
            stroke=colour,
            stroke_width=self.swell,
            stroke_linejoin="round",
        )


class Skin(NamedTuple):
    word: str
    papers: tuple  # One for all suits, or one for the black and one for the red.
    lettering: Lettering
    inks: tuple  # In the order of SUITS.
    cut: dict
    finish: Callable
    court: Court
    small_finish: Callable = suits.flat
    sheen: bool = False

    def ink(self, suit):
        return self.inks[suits.SUITS.index(suit)]

    def paper(self, suit):
        return self.papers[-1 if suits.is_red(suit) else 0]


def wardrobe(red, black, hair=None, **shared):
    """Dresses red and black suits in (robe, lining); no two figures of a suit, or of a rank, have the same hair."""
    shades = ("#E8AE45", "#7A4526", "#B9582B", "#3B3340")
    beards = ("#F1EEE8", "#8A5A36", "#DB9A45", "#C4C8D2")

    def colours(rank, suit):
        index = suits.SUITS.index(suit)
        natural = beards[index] if rank == KING else shades[(index + rank) % len(shades)]
        return Colours(*(red if suits.is_red(suit) else black), hair or natural, **shared)

    return colours


def jewel_tones(inks):
    natural = wardrobe(("", ""), ("", ""))

    def colours(rank, suit):
        stone = inks[suits.SUITS.index(suit)]
        return natural(rank, suit)._replace(
            robe=stone, lining=mix(stone, "#7FE3F5", 0.6), metal="#E4ECFA", ink=mix(stone, "#101030", 0.7)
        )

    return colours


def starlight(rank, suit):
    glow, robe = ("#FF6FB1", "#4B1458") if suits.is_red(suit) else ("#62DDFF", "#16296B")
    return Colours(robe, "#120E30", mix(robe, glow, 0.55), glow, "#EEEAFF", "#D5D2F5", "#0B0926", glow)


GEMS = ("#D81B4A", "#14604F", "#E0402A", "#24348F")

SKINS = (
    Skin(
        "classic",
        (papers.bright(),),
        Lettering("Roboto Slab", 46, 36, tailed_height=0.97),
        ("#C8202F", "#1B1F2A") * 2,
        suits.CLASSIC,
        suits.satin,
        Court(wardrobe(("#CE2535", "#24479A"), ("#24407F", "#CE2535")), stages.open_air),
    ),
    Skin(
        "golden",
        (papers.gold_leaf(),),
        Lettering("Old Standard TT", 44, 35, 1.3, tailed_height=0.87),
        ("#B0131F", "#2A1D0E") * 2,
        suits.FLARED,
        suits.embossed,
        Court(
            wardrobe(
                ("#A81C24", "#D9A232"),
                ("#3A2A16", "#D9A232"),
                "#D9A232",
                metal="#FFD965",
                skin="#FCEBB4",
                linen="#FFF7DA",
                ink="#4D320A",
                lips="#A8501C",
            ),
            stages.niche,
        ),
        sheen=True,
    ),
    Skin(
        "illustration",
        (papers.picture_book("#A5D8D0"), papers.picture_book("#FBC7B0")),
        Lettering("Quicksand", 44, 35.5, 2, tailed_height=0.88),
        ("#DE4540", "#27506B") * 2,
        suits.PLUMP,
        suits.painted,
        Court(
            wardrobe(("#EE6455", "#F7A95B"), ("#35708F", "#62BBA8"), ink="#4A3434"),
            stages.meadow,
            courts.animal,
            outline=0.9,
        ),
    ),
    Skin(
        "retro",
        (papers.parchment(),),
        Lettering("DejaVu Serif", 41, 34, ten_squeeze=0.86, tailed="JQ"),
        ("#A92F22", "#2E2A26") * 2,
        suits.CLASSIC,
        suits.woodcut,
        Court(
            wardrobe(
                ("#B5402C", "#3F6670"),
                ("#3F6670", "#B5402C"),
                metal="#DBA841",
                skin="#F5E2BE",
                linen="#F8EED5",
                ink="#2E2A26",
            ),
            stages.double_ended,
            outline=1,
        ),
    ),
    Skin(
        "brightgem",
        (papers.frosted("#8DB8F2"), papers.frosted("#F7A3C0")),
        Lettering("Play", 48, 36, 0.4),
        GEMS,
        suits.ANGULAR,
        suits.faceted,
        Court(jewel_tones(GEMS), stages.crystal, headwear=courts.spires, outline=0.6),
        suits.faceted,
        sheen=True,
    ),
    Skin(
        "luxury",
        (papers.lacquer(),),
        Lettering("Old Standard TT", 44, 35, 0.7, tailed_height=0.87),
        ("#FF5C66", PALE_GOLD) * 2,
        suits.FLARED,
        suits.gilded,
        Court(
            wardrobe(("#A3162B", "#26222C"), ("#35303F", "#8A6420"), metal=GOLD, linen="#F7ECD0", ink="#15131A"),
            stages.sunburst,
            person(courts.masked_eye),
            courts.spires,
            0.6,
        ),
        sheen=True,
    ),
    Skin(
        "blackhole",
        (papers.deep_space("#4A7DFF"), papers.deep_space("#C548D8")),
        Lettering("Play", 48, 36),
        ("#FF6FB1", "#8FE8FF") * 2,
        suits.ANGULAR,
        suits.neon,
        Court(starlight, stages.eclipse, person(courts.visor), courts.spires, 0.7),
    ),
    Skin(
        "classic02",
        (papers.linen(),),
        Lettering("Inter", 45, 36.5, tailed_height=1),
        ("#D6232E", "#16233F") * 2,
        suits.PLUMP,
        suits.flat,
        Court(
            wardrobe(("#E03A3E", "#8F1D35"), ("#233A6B", "#4C86D9"), skin="#F6C9A4"),
            stages.roundel,
            person(courts.dot_eye),
            outline=0,
        ),
    ),
    Skin(
        "rose",
        (papers.blush(),),
        Lettering("Lobster Two", 41, 34, 0.4, ten_squeeze=1, tailed="JQ"),
        ("#CC2455", "#3D2A4D") * 2,
        suits.CLASSIC,
        suits.flowered,
        Court(
            wardrobe(
                ("#DE5C82", "#F9CAD4"),
                ("#65508A", "#CDBBE4"),
                metal="#EBC27E",
                skin="#FFE9DC",
                ink="#63384A",
                lips="#DE3F6B",
            ),
            stages.cameo,
            person(courts.lowered_eye),
            courts.garlands,
            0.55,
        ),
    ),
)
