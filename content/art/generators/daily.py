"""The calendar's water drop, the shelves that carry the month flowers, and the collection's emblem."""

from _draw import (
    Atlas, circle, cord, domed, ellipse, fill, glint, gloss, inked, linear, lit, mirrored, place, rect, shadowed,
    solid, stroke,
)
from _motifs import blossom, leaf
from _palette import BLUE, GOLD, IVORY, JADE, PINK, RED, WHITE, WOOD

SHELF_WIDTH = 960


def drop():
    outline = "M0 -54C10 -34 38 -10 38 14A38 38 0 0 1 -38 14C-38 -10 -10 -34 0 -54Z"
    caught_light = stroke("M-4 42A28 28 0 0 0 27 20", BLUE.light, 5, 0.9)
    return solid(outline, BLUE, 3, 4, domed(BLUE), caught_light) + gloss(-16, 2, 7, 15, 24, 0.95)


def shelf():
    """A plank seen a little from above, with gilt ends, on two carved brackets."""
    half = SHELF_WIDTH / 2 - 10
    bracket = solid("M0 0H70C70 22 44 18 38 34C34 46 22 52 0 52Z", WOOD, 3, 3, linear(WOOD.dark, WOOD.base))
    top = inked(f"M{24 - half} -52H{half - 24}L{half} -18H{-half}Z", linear(WOOD.base, WOOD.light), WOOD.line, 3)
    grain = stroke(
        "M-420 -6q90 -6 190 0t170 -1M-40 6q110 5 210 -1t200 1M-380 8q60 3 130 0M120 -8q90 -3 200 1", WOOD.dark, 2, 0.5
    )
    edge = solid(rect(-half, -18, 2 * half, 36, 8), WOOD, 3, 3, lit(WOOD, (0, 1)), grain)
    cap = solid(rect(-half - 2, -20, 30, 40, 8), GOLD, 2.5, 3) + fill(circle(13 - half, 0, 4), GOLD.line, 0.7)
    return mirrored(place(bracket, 50 - half, 8)) + top + edge + mirrored(cap)


def album():
    """A jade book with a pressed blossom on its cover."""
    pages = solid(rect(-54, -56, 116, 128, 12), IVORY, 3, 2) + stroke("M-40 64H52", IVORY.dark, 2)
    spine = inked(rect(-64, -72, 22, 132), lit(RED), RED.line, 2)
    cover = solid(rect(-60, -68, 118, 124, 12), JADE, detail=spine)
    stitches = "".join(cord(f"M-58 {y}h14", GOLD, 5, 1.5) for y in (-42, -6, 30))
    plate = inked(ellipse(8, -6, 38, 44), lit(IVORY), GOLD.dark, 3)
    sprig = mirrored(place(leaf(34, 17, JADE), 0, 10, turn=130)) + place(blossom(PINK, 1.6), 0, -4, 0.86)
    return place(pages + cover + stitches + plate + place(sprig, 8, -6), turn=-6) + glint(54, -58, 16)


def main():
    atlas = Atlas("atlas_daily")
    atlas.add("tex_drop", 96, 124, shadowed(place(drop(), 0, -2), 3, 2))
    atlas.add("tex_shelf", SHELF_WIDTH, 150, shadowed(shelf(), 6, 4))
    atlas.add("tex_album", 160, 168, shadowed(album()))
    atlas.add("tex_day_ring", 104, 104, stroke(circle(0, 0, 46), WHITE, 9))


if __name__ == "__main__":
    main()
