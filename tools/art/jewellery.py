"""The metals, enamels and ornaments that coins, cups, crowns and badges share.

Outlines and ornaments are about 100 units across and centred on the origin.
"""

from typing import NamedTuple

from sketch import circle, disc, ellipse, group, line, mirrored, path, pen, place, polar, polygon, regular


class Material(NamedTuple):
    light: str
    base: str
    shade: str
    edge: str


WOOD = Material("#E8BC85", "#BC834A", "#8D5A2B", "#54310F")
BRONZE = Material("#FFD9B0", "#DE9455", "#A85A26", "#653012")
SILVER = Material("#FFFFFF", "#D3DCE8", "#8E9DB5", "#48556E")
GOLD = Material("#FFF6BF", "#FBC93D", "#E08E12", "#8A4B08")
PLATINUM = Material("#FFFFFF", "#CDF1F7", "#7DB4D6", "#2F5885")
IVORY = Material("#FFFFFF", "#FFFBF0", "#E6DCC4", "#8C7F63")
RUBY = Material("#FF9A94", "#E2323F", "#A3122A", "#5E0A1A")
ROSE = Material("#FFDDEA", "#FF8FB8", "#DD4C86", "#85204C")
AMBER = Material("#FFD48A", "#FA8E22", "#CF5510", "#782D08")
EMERALD = Material("#9BF0B6", "#25AE62", "#11723F", "#084223")
TEAL = Material("#9CF3EC", "#1BAFB4", "#0C6C80", "#073D4C")
SAPPHIRE = Material("#9CCBFF", "#2F7BE8", "#17449F", "#0D2660")
AMETHYST = Material("#DDB5FF", "#9550E0", "#5A24A3", "#321060")
ONYX = Material("#7683A6", "#2E3858", "#171D33", "#0A0D1A")

SPADE = ("M0-48C12-28 42-14 42 10C42 32 16 38 5 22C6 34 10 42 18 47H-18C-10 42-6 34-5 22"
         "C-16 38-42 32-42 10C-42-14-12-28 0-48Z")
HEART = "M0 44C-12 26-46 8-46-17C-46-46-8-50 0-22C8-50 46-46 46-17C46 8 12 26 0 44Z"
DIAMOND = "M0-49Q16-22 38 0Q16 22 0 49Q-16 22-38 0Q-16-22 0-49Z"
CLUB = ("M-14-9A22 22 0 1 1 14-9A22 22 0 1 1 5 22C6 34 10 42 18 47H-18C-10 42-6 34-5 22"
        "A22 22 0 1 1-14-9Z")
SPARKLE = "M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z"
LEAF = "M0 0C-9-7-8-19 0-28C8-19 9-7 0 0Z"
SNOWFLAKE_ARM = "M0 0V-44M-12-38 0-27 12-38"


def polish(sketch, material):
    return sketch.linear((0, material.light), (0.42, material.base), (1, material.shade), towards=(0.35, 1))


def turned(sketch, material):
    """The paint of something round about an upright axis, such as a cup."""
    return sketch.linear((0, material.shade), (0.14, material.base), (0.3, material.light), (0.55, material.base),
                         (0.88, material.shade), (1, material.base), towards=(1, 0))


def relief(sketch, outline, material, depth=2, fill=None):
    """`outline` raised from the surface: outlined, lit along its upper edge and shaded along its lower one."""
    bevel = group(
        line(outline, material.shade, depth * 1.2, transform=f"translate(0 {-depth * 0.45:.2f})", opacity=0.7),
        line(outline, material.light, depth, transform=f"translate({depth * 0.15:.2f} {depth * 0.5:.2f})", opacity=0.8),
        clip_path=sketch.clip(outline))
    face = path(outline, fill or polish(sketch, material), fill_rule="evenodd")
    return line(outline, material.edge, depth * 1.5) + face + bevel


def enamel(sketch, outline, material):
    """`outline` sunk into the surface and filled with a glassy colour."""
    fill = sketch.radial(material.base, material.shade, centre=(0.5, 0.35), radius=0.65)
    depth = line(outline, material.edge, 7, opacity=0.35, transform="translate(0 2)")
    gloss = ellipse(-18, -62, 85, 58, "#fff", opacity=0.13)
    return path(outline, fill, **pen(material.edge, 1.5)) + group(depth, gloss, clip_path=sketch.clip(outline))


def wire(outline, material, width):
    """A round bar bent along `outline`."""
    shine = line(outline, material.light, width * 0.3, transform=f"translate({-width * 0.12:.2f} {-width * 0.18:.2f})")
    return line(outline, material.edge, width + 3) + line(outline, material.base, width) + shine


def bead(sketch, x, y, radius, material):
    fill = sketch.radial(material.light, material.base, material.shade, centre=(0.35, 0.3), radius=0.75)
    return circle(x, y, radius, fill, **pen(material.edge, min(1.5, radius / 4)))


def gem(x, y, radius, material, sides=6):
    """A cut stone seen from above."""
    corners = [polar(radius, 360 * index / sides) for index in range(sides + 1)]
    tones = [material.base] + [material.shade] * (sides // 2) + [material.base] + [material.light] * sides
    facets = (path(polygon([(0, 0), a, b]), tone) for a, b, tone in zip(corners, corners[1:], tones))
    return place(x, y, line(regular(sides, radius), material.edge, 2.4), *facets,
                 path(regular(sides, radius * 0.55), material.base, **pen(material.light, 0.6)))


def faceted_star(material, tips=5, outer=50, inner=24):
    """A star whose every ray has a lit side and a shaded one."""
    corners = [polar(inner if index % 2 else outer, 180 * index / tips) for index in range(2 * tips)]
    lit = (path(polygon([(0, 0), corners[index - 1], corners[index]]), material.light, opacity=0.75)
           for index in range(0, 2 * tips, 2))
    shaded = (path(polygon([(0, 0), corners[index], corners[index + 1]]), material.shade, opacity=0.55)
              for index in range(0, 2 * tips, 2))
    outline = polygon(corners)
    return group(line(outline, material.edge, 6), path(outline, material.base, **pen(material.base, 2)), *lit, *shaded)


def sparkle(x, y, size, colour="#fff", **attributes):
    return place(x, y, path(SPARKLE, colour), scale=size / 100, **attributes)


def laurel(sketch, material, radius, first=168, last=50, leaves=8):
    """Two branches that grow up the sides of a circle."""
    leaf = relief(sketch, LEAF, material, 1.3)
    angles = [last + (first - last) * index / (leaves - 1) for index in range(leaves)]
    return mirrored(*(place(*polar(radius, angle), leaf, turn=angle - 90 + splay, scale=0.9)
                      for angle in angles for splay in (-18, 40)))


def crown(sketch, metal=GOLD, stone=RUBY):
    points = "M-37 26-46-17Q-33 2-27-3Q-22-8-23-28Q-16-6-10-7Q-4-9 0-35Q4-9 10-7Q16-6 23-28Q22-8 27-3Q33 2 46-17L37 26Z"
    pearls = (bead(sketch, x, y, 5.2, metal) for x, y in ((-45, -19), (-23, -29), (0, -37), (23, -29), (45, -19)))
    return group(
        path("M-36 8C-40-30 40-30 36 8Z", polish(sketch, stone), **pen(stone.edge, 1.5)),
        relief(sketch, points, metal), *pearls,
        relief(sketch, "M-39 23Q0 16 39 23Q43 30 38 38Q0 31-38 38Q-43 30-39 23Z", metal, fill=turned(sketch, metal)),
        gem(0, 6, 8.5, stone, 4), mirrored(bead(sketch, 23, 10, 3.6, stone)),
        *(bead(sketch, x, 27 + x * x / 420, 2.2, IVORY) for x in range(-30, 31, 12)))


def coin(sketch):
    stamp = path(SPADE, GOLD.edge, opacity=0.55, transform="translate(2 6)") + path(SPADE, polish(sketch, GOLD._replace(
        base="#FFEB94", shade="#FFD557")))
    return group(
        circle(0, 3, 45, "#C9770C", **pen(GOLD.edge, 3)), relief(sketch, disc(44, 0, -2), GOLD, 2.2),
        circle(0, -1, 33.5, GOLD.light), circle(0, -2.5, 33, "#C9770C"),
        circle(0, -1.5, 31.5, sketch.linear("#EC9C14", "#FBC435")), place(0, -4, stamp, scale=0.48))
