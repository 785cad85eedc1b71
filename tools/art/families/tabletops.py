"""The boards and their thumbnails. The designs are in boards/."""

from boards import cloths, landscapes, skies, tiles, woods
from boards.surface import HEIGHT, WIDTH
from picture import Picture, svg
from sketch import Sketch, place

BOARD_SCALE = 1.5
# The loading screen's copy of the first board is lighter, so that the first frame waits less for its decoding.
PRELOAD_SCALE = 1
THUMBNAIL_WIDTH = 180
THUMBNAIL_HEIGHT = 240

# In the order of their numbers, four to a row. From the second row on, the last of a row has a live effect.
DESIGNS = (
    cloths.green_felt, cloths.blue_felt, woods.walnut, landscapes.mountain_dawn,
    cloths.damask, skies.sunset_coast, cloths.linen, landscapes.winter_night,
    woods.herringbone, tiles.star_and_cross, landscapes.dunes, landscapes.cherry_blossom,
    skies.aurora, cloths.tartan, tiles.gilded_fans, landscapes.firefly_wood,
    cloths.buttoned_leather, tiles.indigo_waves, landscapes.bamboo, skies.milky_way,
    landscapes.balloon_valley, cloths.basket_weave, skies.harbour_city, skies.coral_reef,
)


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
        if number == 1:
            yield board.picture("preload", name, PRELOAD_SCALE)
