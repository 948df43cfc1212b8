"""The block that a tile's face is cut into. The origin is the centre of the face."""

from _draw import blurred, box, clipped, fill, glint, linear, place, rim, stroke
from _palette import GOLD, JADE, SHADOW, WHITE, Material

FACE_WIDTH, FACE_HEIGHT = 171, 225
# How far each layer of a board is shifted from the one above, and so how much thickness shows.
DEPTH_X, DEPTH_Y = 9, 24
FACE = box(FACE_WIDTH - 4, FACE_HEIGHT - 4, 20)

BONE = Material("#FFFFFB", "#F8F1DD", "#DCCBA0", "#6B5F40")
GILT = Material("#FFF5B8", "#FFD54E", "#E39A1C", GOLD.line)
AMBER_BACK = Material("#F5A93C", "#D9761A", "#9E4A0E", "#57280A")


def _slab(start, end, paint, grow=0):
    """The face's outline swept between two shares of the tile's depth."""
    steps = 8
    shares = [start + (end - start) * step / steps for step in range(steps, -1, -1)]
    layer = stroke(FACE, paint, 2 * grow) if grow else fill(FACE, paint)
    return "".join(place(layer, DEPTH_X * share, DEPTH_Y * share) for share in shares)


def block(top=BONE, back=JADE, shine=""):
    """A slab of `top` on a slab of `back`."""
    back_paint = linear((0, back.base), (0.1, back.light), (0.22, back.base), (0.85, back.base), (1, back.dark),
                        to=(1, 0))
    return (
        _slab(0, 1, back.line, 2)
        + _slab(0.85, 1, back.dark)
        + _slab(0.4, 0.85, back_paint)
        + _slab(0.36, 0.42, back.dark)
        + _slab(0, 0.34, top.dark)
        + fill(FACE, linear(top.light, top.base, to=(0.5, 1)))
        + clipped(shine, FACE)
        + rim(FACE, top.dark, -5, -6, 0.6)
        + rim(FACE, WHITE, 4, 5, 0.95)
        + stroke(box(FACE_WIDTH - 15, FACE_HEIGHT - 15, 15), WHITE, 1.5, 0.55)
    )


def bold_edge(back=JADE):
    """Goes under a block that is drawn small in an icon, to give it the icons' weight of line."""
    return _slab(0, 1, back.line, 5)


def golden_block():
    bands = "M-90 10L40 -115H85L-90 55ZM-90 72L100 -110V-96L-90 86ZM10 115L90 38V70L44 115Z"
    shine = fill(bands, WHITE, 0.3) + stroke(box(FACE_WIDTH - 19, FACE_HEIGHT - 19, 13), GILT.dark, 2.5, 0.7)
    return block(GILT, AMBER_BACK, shine) + glint(66, -93, 17) + glint(-68, 92, 11)


def cast_shadow():
    """Falls right and down, with a faint halo that parts a tile's other edges from the layer below."""
    halo = blurred(place(fill(FACE, SHADOW, 0.55), 0, 1, (1.04, 1.03)), 7)
    return halo + blurred(place(fill(FACE, SHADOW, 0.6), DEPTH_X + 8, DEPTH_Y + 7, (1.04, 1.02)), 5.5)
