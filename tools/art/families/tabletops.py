"""The boards and their thumbnails. The designs are in boards/."""

from boards import cloths
from boards.surface import HEIGHT, WIDTH
from picture import Picture, svg
from sketch import Sketch, place

BOARD_SCALE = 1.5
THUMBNAIL_WIDTH = 180
THUMBNAIL_HEIGHT = 240

DESIGNS = (cloths.green_felt,)


def thumbnail(name, board):
    scale = THUMBNAIL_WIDTH / WIDTH
    middle = place(0, (THUMBNAIL_HEIGHT - HEIGHT * scale) / 2, board.body(), scale=scale)
    return Picture("themebagthumbnail", name, svg(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, middle, board.definitions()))


def pictures():
    for number, design in enumerate(DESIGNS, 1):
        name = f"bg_{number:02}"
        board = Sketch(WIDTH, HEIGHT)
        design(board)
        yield board.picture(f"{name}_png", name, BOARD_SCALE)
        yield thumbnail(name, board)
