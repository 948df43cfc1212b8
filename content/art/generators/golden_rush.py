"""The pictures of the golden-rush windows."""

from _draw import (
    Atlas, blurred, clipped, cord, ellipse, fill, glint, gloss, inked, linear, lit, mirrored, place, polygon, rect,
    shadowed, solid, stroke, turned,
)
from _motifs import blossom, leaf, lotus
from _palette import GOLD, LEAF, PINK, RED, SHADOW, SNOW, STONE
from _tile_body import AMBER_BACK
from _treasure import golden_tile, heap, stacks, standing_coin


def ground(y, radius):
    """The soft shadow that things stand in."""
    return blurred(fill(ellipse(0, y, radius, 16), SHADOW, 0.5), 8)


def foliage():
    """A spray of leaves that leans to the left."""
    blades = ((-28, 190), (-84, 130), (-56, 175))
    return "".join(place(leaf(length, 66, LEAF, 3), turn=turn) for turn, length in blades)


def hoard():
    """A fan of golden tiles rising from a mound of coins, among leaves and flowers."""
    fan = ((-200, 48, 0.76, -32), (200, 48, 0.76, 32), (-116, -18, 0.9, -17), (116, -18, 0.9, 17), (-4, -56, 1.14, 0))
    tiles = "".join(shadowed(place(golden_tile(), x, y, scale, turn), 6, 6) for x, y, scale, turn in fan)
    coins = place(heap(400, 6), 0, 178, 1.3) + place(stacks((-150, 146, 4), (146, 146, 5)), scale=1.25)
    coins += place(standing_coin(-84, 138, -14) + standing_coin(70, 142, 12), scale=1.2)
    flowers = place(lotus(PINK, 2.6), -268, 204, 1.1, -8) + place(lotus(PINK, 2.6), 272, 204, 0.95, 8)
    glints = glint(-150, -160, 26) + glint(138, -176, 20) + glint(292, -62, 22) + glint(-296, -50, 16)
    return ground(196, 320) + mirrored(place(foliage(), -226, 178)) + tiles + coins + shadowed(flowers) + glints


def hourglass():
    """All of its sand has run down."""
    glass = "M-66 -118C-70 -50 -12 -30 -12 0S-70 50 -66 118H66C70 50 12 30 12 0S70 -50 66 -118Z"
    sand = clipped(inked("M-80 96Q-36 78 -12 52Q0 42 12 52Q36 78 80 96V130H-80Z", lit(GOLD), GOLD.dark, 1.5), glass)
    bulbs = solid(glass, SNOW, 3, 4, linear("#F2FBFB", "#BFE3E2")) + sand + gloss(-36, -78, 9, 26, -14)
    posts = mirrored(cord("M-86 -120V120", GOLD, 13))
    caps = "".join(solid(rect(-108, y, 216, 34, 14), RED, 3, 4, turned(RED)) for y in (-148, 114))
    return bulbs + posts + caps


def rush_over():
    """The hourglass between the last golden tiles."""
    tiles = place(golden_tile(), -170, 62, 0.66, -14) + place(golden_tile(), 168, 72, 0.58, 13)
    flowers = place(blossom(), -104, 132, 0.8) + place(blossom(), 116, 138, 0.6, 20)
    leaves = mirrored(place(foliage(), -190, 142, 0.66))
    return ground(148, 230) + leaves + tiles + shadowed(hourglass()) + shadowed(flowers)


def broken_tile():
    """A golden tile cracked in two."""
    crack = "M10 -140L-12 -72L20 -28L-16 20L14 66L-6 150"

    def half(side):
        piece = clipped(golden_tile(), f"{crack}H{130 * side}V-140Z")
        edge = clipped(stroke(crack, AMBER_BACK.line, 6), rect(-90, -115, 180, 254))
        return place(piece + edge, 15 * side, 0, turn=8 * side)

    return shadowed(place(half(-1) + half(1), -3, -10, 0.92))


def main():
    atlas = Atlas("atlas_activity")
    atlas.add("tex_rush_hoard", 800, 460, hoard())
    atlas.add("tex_rush_over", 600, 360, rush_over())
    atlas.add("tex_rush_broken", 290, 290, broken_tile())
    arrow = polygon([(-19, -42), (19, -42), (19, -4), (44, -4), (0, 44), (-44, -4), (-19, -4)], 0.16)
    atlas.add("tex_rush_arrow", 104, 108, shadowed(solid(arrow, GOLD)))
    atlas.add("tex_rush_next", 84, 52, solid(polygon([(-38, -19), (38, -19), (0, 24)], 0.16), STONE, 2.5, 3))


if __name__ == "__main__":
    main()
