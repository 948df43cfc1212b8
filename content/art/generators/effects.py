"""Particle sprites. The white ones are tinted by their emitters."""

from _draw import (
    Atlas, blurred, circle, fill, gloss, glow, inked, linear, lit, place, radial, solid, star, stroke, twinkle,
)
from _glyphs import GLYPHS
from _motifs import leaf
from _palette import BLUE, LEAF, PINK, SNOW, WHITE


def cherry_petal():
    outline = "M0 27C-26 10 -22 -20 -8 -27L0 -19L8 -27C22 -20 26 10 0 27Z"
    return inked(outline, linear(PINK.light, PINK.base, PINK.dark), PINK.dark, 0.8) + gloss(-6, -4, 11, 4, -80, 0.7)


def smoke():
    billows = ((-22, 12, 26), (20, 16, 25), (26, -10, 22), (0, -20, 28), (-26, -12, 19), (0, 22, 24))
    paint = radial(WHITE, WHITE, "#D5D9DE", centre=(0.4, 0.35), radius=0.7)
    return blurred("".join(fill(circle(*billow), paint) for billow in billows), 4)


def trail():
    """A streak whose head is at the right."""
    paint = linear((0, WHITE, 0), (1, WHITE, 1), to=(1, 0))
    return blurred(fill("M-62 0L46 -9A9 9 0 0 1 46 9Z", paint), 2)


def main():
    atlas = Atlas("atlas_common")
    droplet = solid(GLYPHS["drop"][0], BLUE, 1.2, 3) + gloss(-9, 4, 8, 4, -70, 1)
    ring = circle(0, 0, 110)
    atlas.add("fx_leaf", 48, 64, place(leaf(58, 34, LEAF, 1), 0, 29))
    atlas.add("fx_petal", 48, 64, cherry_petal())
    atlas.add("fx_spark", 96, 96, glow(0, 0, 40, WHITE, 0.7) + fill(twinkle(46), WHITE))
    atlas.add("fx_star", 72, 72, glow(0, 0, 36, WHITE, 0.6) + fill(star(31, 15), WHITE))
    atlas.add("fx_glow", 96, 96, glow(0, 0, 48))
    atlas.add("fx_ring", 256, 256, blurred(stroke(ring, WHITE, 14, 0.8), 5) + stroke(ring, WHITE, 5))
    atlas.add("fx_drop", 52, 68, droplet)
    atlas.add("fx_smoke", 128, 128, smoke())
    atlas.add("fx_confetti", 32, 44, fill("M-12 -18Q0 -22 8 -19Q4 0 13 17Q2 16 -7 20Q-16 0 -12 -18Z", lit(SNOW)))
    atlas.add("fx_trail", 128, 32, trail())


if __name__ == "__main__":
    main()
