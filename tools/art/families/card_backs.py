"""The card backs. Saved games know a back by its number, so new designs go at the end."""

from cards import ornate_backs as ornate
from cards import patterned_backs as patterned
from cards import scenic_backs as scenic
from cards.papers import CARD, sheet
from cards.pen import BLACK, FIELD, HEIGHT, WIDTH, clipped, darker, wash
from picture import Picture, svg
from sketch import line

PAPER, CREAM, GILT = "#FDFCF8", "#F8EED8", "#E6C26A"

# (design, colour of the margin)
DESIGNS = (
    (ornate.royal, PAPER),
    (ornate.twin_rosettes, PAPER),
    (ornate.laurel, CREAM),
    (patterned.waves, PAPER),
    (scenic.peaks, PAPER),
    (ornate.art_deco, GILT),
    (patterned.tartan, CREAM),
    (scenic.cherry_branch, PAPER),
    (patterned.star_tiles, CREAM),
    (scenic.crescent, GILT),
    (ornate.compass, CREAM),
    (patterned.peacock, GILT),
    (scenic.sailing, PAPER),
    (ornate.damask, CREAM),
    (patterned.honeycomb, CREAM),
    (ornate.porcelain, PAPER),
    (patterned.kilim, CREAM),
    (scenic.ringed_planet, PAPER),
    (patterned.rose_garden, CREAM),
    (ornate.mandala, CREAM),
    (scenic.snowflake, PAPER),
    (ornate.four_suits, PAPER),
    (scenic.butterfly, PAPER),
    (patterned.rose_window, CREAM),
)


def back(design, margin):
    printed = clipped(FIELD, design()) + line(FIELD, BLACK, 0.5, opacity=0.3)
    return sheet(wash(CARD, margin), darker(margin, 0.4), printed)


def pictures():
    for number, design in enumerate(DESIGNS, 1):
        name = f"ic_card_back{number:02}"
        yield Picture(f"{name}_png", name, svg(WIDTH, HEIGHT, back(*design)))
