"""Numbers that are pictures: the labels of a coin change and the strip that the rolling numbers turn."""

from jewellery import GOLD, RUBY
from sketch import Sketch, circle, group, pen, text

COIN_LABELS = {"font_01": "+1", "font_02": "+2", "font_03": "+3", "font_05": "+5", "font_01_2": "−1", "font_-2": "−2"}

# NumbersScroller positions the strip by these measures.
DIGIT_WIDTH = 40
DIGIT_HEIGHT = 57.87
COLON_WIDTH = 14
STRIP_HEIGHT = 580


def coin_label(amount):
    sketch = Sketch(64, 48)
    material = GOLD if amount.startswith("+") else RUBY._replace(light="#FFFFFF", base="#FF9A94")
    outline = text(amount, 32, 37, 38, material.edge, 900, **pen(material.edge, 7))
    face = text(amount, 32, 37, 38, sketch.linear(material.light, material.light, material.base, material.base), 900)
    return sketch.add(group(outline, face, filter=sketch.shadow(1.5, 1)))


def pictures():
    for name, amount in COIN_LABELS.items():
        yield coin_label(amount).picture("game", name)
    digits = (text(str(digit), DIGIT_WIDTH / 2, (digit + 0.5) * DIGIT_HEIGHT + 19, 52, "#fff") for digit in range(10))
    yield Sketch(DIGIT_WIDTH, STRIP_HEIGHT).add(*digits).picture("common", "img_common_roll_number")
    colon = (circle(COLON_WIDTH / 2, y, 4.6, "#fff") for y in (19, 39))
    yield Sketch(COLON_WIDTH, 58).add(*colon).picture("common", "img_common_roll_colon")
