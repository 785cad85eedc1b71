"""A small vocabulary for writing SVG: element functions, and a Sketch that collects them with their paints.

    sketch = Sketch(64, 64)
    sketch.add(circle(32, 32, 30, sketch.linear("#fff", "#888"), **pen("#000", 2)))
    yield sketch.picture("common", "img_ball")

Keyword arguments become attributes, with `_` for `-`. Angles are degrees, clockwise from twelve o'clock.
"""

import math

from picture import Picture, svg


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    written = "".join(f' {key.replace("_", "-")}="{_value(value)}"' for key, value in attributes.items())
    return f"<{tag}{written}>{content}</{tag}>"


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def rect(x, y, width, height, fill="none", **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def text(words, x, y, size, fill, weight=800, family="Inter", **attributes):
    """Words centred on `x`, with their baseline at `y`."""
    font = {"font_family": family, "font_size": size, "font_weight": weight, "text_anchor": "middle"}
    return element("text", words, x=x, y=y, fill=fill, **font, **attributes)


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def place(x, y, *parts, scale=1, turn=0, **attributes):
    """Moves the origin of `parts` to (x, y)."""
    return group(*parts, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.3f})", **attributes)


def mirrored(*parts):
    """`parts` and their reflection in the line x = 0."""
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def around(count, *parts):
    """`count` copies of `parts`, turned evenly about the origin."""
    return "".join(place(0, 0, *parts, turn=360 * index / count) for index in range(count))


def pen(colour, width):
    """The attributes of a stroke with round ends and corners."""
    return {"stroke": colour, "stroke_width": width, "stroke_linecap": "round", "stroke_linejoin": "round"}


def line(outline, colour, width, **attributes):
    return path(outline, **pen(colour, width), **attributes)


def polar(radius, angle):
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def curve(points):
    """A smooth outline from the first of `points` to the last, drawn towards those between."""
    outline = polyline(points[:1])
    for (x, y), (next_x, next_y) in zip(points[1:], points[2:]):
        outline += f"Q{x:.1f} {y:.1f} {(x + next_x) / 2:.1f} {(y + next_y) / 2:.1f}"
    return outline + "L{:.1f} {:.1f}".format(*points[-1])


def regular(sides, radius):
    return polygon(polar(radius, 360 * index / sides) for index in range(sides))


def star(tips, outer, inner):
    return polygon(polar(inner if index % 2 else outer, 180 * index / tips) for index in range(2 * tips))


def gear(teeth, outer, inner):
    profile = ((inner, -0.29), (outer, -0.17), (outer, 0.17), (inner, 0.29))
    return polygon(polar(radius, 360 * (tooth + at) / teeth) for tooth in range(teeth) for radius, at in profile)


def disc(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def rounded(x, y, width, height, radius):
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z"
    )


def mix(first, second, amount):
    """The #rrggbb colour that lies `amount` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    written = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        written += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return written


class Sketch:
    """One picture in the making. The methods that define a paint, clip or filter return its url."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._body = []
        self._definitions = {}

    def add(self, *parts):
        self._body += parts
        return self

    def cover(self, fill, **attributes):
        """Paints the whole picture."""
        return self.add(rect(0, 0, self.width, self.height, fill, **attributes))

    def define(self, tag, content, **attributes):
        key = element(tag, content, **attributes)
        if key not in self._definitions:
            name = f"d{len(self._definitions)}"
            self._definitions[key] = name, element(tag, content, id=name, **attributes)
        return f"url(#{self._definitions[key][0]})"

    def linear(self, *stops, towards=(0, 1)):
        return self.define("linearGradient", _stops(stops), x1=0, y1=0, x2=towards[0], y2=towards[1])

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self.define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)

    def glow(self, colour, opacity=1):
        """A light that dies away softly towards the edge of its shape. Turning the shape gives it a hard rim."""
        return self.radial(*((step / 8, colour, opacity * (1 - (step / 8) ** 2) ** 3) for step in range(9)))

    def pattern(self, width, height, *parts, turn=0, scale=1):
        return self.define("pattern", "".join(parts), width=width, height=height, patternUnits="userSpaceOnUse",
                           patternTransform=f"rotate({turn}) scale({scale})")

    def clip(self, outline):
        return self.define("clipPath", path(outline, "#000", clip_rule="evenodd"))

    def blur(self, deviation):
        return self.define("filter", element("feGaussianBlur", stdDeviation=deviation),
                           x="-50%", y="-50%", width="200%", height="200%")

    def shadow(self, drop=2, softness=2, opacity=0.35):
        # rsvg-convert 2.54 has no feDropShadow.
        effect = (element("feColorMatrix", values="0 " * 18 + f"{opacity} 0")
                  + element("feGaussianBlur", stdDeviation=softness) + element("feOffset", dy=drop)
                  + element("feMerge", '<feMergeNode/><feMergeNode in="SourceGraphic"/>'))
        return self.define("filter", effect, x="-30%", y="-30%", width="160%", height="160%",
                           color_interpolation_filters="sRGB")

    def definitions(self):
        return "".join(written for _, written in self._definitions.values())

    def body(self):
        return "".join(self._body)

    def picture(self, bundle, name, scale=2):
        return Picture(bundle, name, svg(self.width, self.height, self.body(), self.definitions()), scale)


def centred(width, height, draw, *arguments, scale=1):
    """A Sketch of what `draw(sketch, *arguments)` returns around the origin, standing on a soft shadow."""
    sketch = Sketch(width, height)
    drawing = place(width / 2, height / 2, draw(sketch, *arguments), scale=scale)
    lift = min(width, height) / 90
    return sketch.add(group(drawing, filter=sketch.shadow(lift, lift)))
