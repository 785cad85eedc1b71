"""What a family of pictures hands to the renderer."""

from typing import NamedTuple


class Picture(NamedTuple):
    """One sprite. The SVG's width and height are its size in canvas pixels."""

    bundle: str
    name: str
    svg: str
    scale: float = 2


def svg(width, height, body, defs=""):
    """A whole SVG document around `body`."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>'
    )
