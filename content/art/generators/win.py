"""The large pictures of winning: the banner, the medal's wreath, the level box and the reward popup."""

from _draw import (
    Atlas, around, blurred, box, circle, clipped, cord, cutout, ellipse, fill, glint, glow, inked, linear, lit,
    mirrored, petal, place, polar, radial, scallop, shadowed, solid, stroke, text,
)
from _items import ITEMS
from _palette import GOLD, IVORY, JADE, LEAF, PINK, RED, SHADOW, SUNLIGHT, WHITE, WOOD
from _treasure import chest_base, chest_lid, heap, open_chest, stacks, standing_coin

REWARD_SIZE = (272, 240)
REWARD_DENSITY = 1.5  # A lone reward is shown enlarged.
BOX_SIZE = (580, 548)
BOX_SCALE = 2.1


def leaf(material, length, width):
    """A veined leaf that grows upwards from the origin."""
    vein = stroke(f"M0 {-length * 0.12}V{-length * 0.72}", material.dark, 2.5, 0.6)
    return solid(petal(length, width), material, 2.5, 3, detail=vein)


def blossom(radius, material=PINK):
    """A five-petalled plum blossom."""
    stamens = "".join(fill(circle(*polar(radius * 0.42, angle), radius * 0.07), GOLD.dark) for angle in around(5))
    paint = radial((0, material.dark), (0.55, material.base), (1, material.light))
    petals = inked(scallop(radius * 0.66, 5, 1), paint, material.line, 2.5)
    return petals + stamens + inked(circle(0, 0, radius * 0.2), lit(GOLD), GOLD.line, 1.5)


def wreath():
    """Two leafy branches that rise round the points medal from below."""
    radius = 262
    branch = cord("M{} {}A{r} {r} 0 0 0 {} {}".format(*polar(radius, 172), *polar(radius, 62), r=radius), WOOD, 7, 2)
    branch += place(leaf(GOLD, 78, 40), *polar(radius, 64), turn=-26)
    for step, angle in enumerate(range(74, 170, 15)):
        size = 0.86 + 0.045 * step
        for material, lean in ((JADE, -34), (LEAF, 36)):
            branch += place(leaf(material, 84, 44), *polar(radius, angle), size, angle - 90 + lean)
    for angle, size in ((98, 27), (140, 34)):
        branch += place(blossom(size), *polar(radius + 4, angle), turn=angle)
    return shadowed(mirrored(branch), 6, 4)


def lotus():
    """An open lotus standing on the origin, about 300 across."""
    rings = ((78, 140, 70), (52, 156, 80), (26, 168, 86))
    flower = "".join(mirrored(place(leaf(PINK, length, width), turn=turn)) for turn, length, width in rings)
    return flower + leaf(PINK, 180, 96)


def crest():
    """A lotus among leaves that stands behind a title ribbon; its foot is hidden."""
    fronds = ((LEAF, 250, 76, 78), (JADE, 236, 84, 64), (LEAF, 214, 78, 44))
    side = "".join(place(leaf(material, length, width), 24, 0, turn=turn) for material, length, width, turn in fronds)
    buds = place(blossom(34), 232, -22, turn=20) + place(blossom(24, IVORY), 284, -2)
    picture = shadowed(mirrored(side)) + shadowed(lotus()) + shadowed(mirrored(buds))
    return place(picture + glint(-128, -168, 20) + glint(150, -150, 14), 0, 92)


def banner():
    """A wide lacquer cartouche in a gilt frame, with blossoms at both ends."""
    def plaque(x, y):
        return (
            f"M{-x + 70} {-y}H{x - 70}Q{x - 30} {-y} {x - 26} {-y + 44}Q{x + 10} {-y + 56} {x} -22L{x + 20} 0L{x} 22"
            f"Q{x + 10} {y - 56} {x - 26} {y - 44}Q{x - 30} {y} {x - 70} {y}H{-x + 70}Q{-x + 30} {y} {-x + 26} {y - 44}"
            f"Q{-x - 10} {y - 56} {-x} 22L{-x - 20} 0L{-x} -22Q{-x - 10} {-y + 56} {-x + 26} {-y + 44}"
            f"Q{-x + 30} {-y} {-x + 70} {-y}Z"
        )

    waves = "".join(
        stroke(circle(x + (30 if row % 2 else 0), 70 + row * 22, radius), RED.light, 2, 0.16)
        for row in range(3) for x in range(-450, 451, 60) for radius in (30, 19)
    )
    sheen = fill(ellipse(0, -120, 440, 96), WHITE, 0.13)
    face = solid(plaque(424, 108), RED, 2.5, 6, linear(RED.base, RED.dark), waves + sheen)
    leaves = "".join(place(leaf(tone, 96, 48), turn=turn) for tone, turn in ((LEAF, -100), (JADE, -150), (LEAF, 40)))
    posy = leaves + blossom(46) + place(blossom(30, IVORY), -62, 22, turn=30)
    return shadowed(solid(plaque(446, 128), GOLD, 3, 6) + face, 10, 7) + shadowed(mirrored(place(posy, 392, 104)))


def halo():
    """Golden beams round a glow."""
    beams = ""
    for index, angle in enumerate(around(16)):
        half = 6.5 if index % 2 else 3.5
        beams += "M0 0L{} {}L{} {}Z".format(*polar(250, angle - half), *polar(250, angle + half))
    light = radial((0, WHITE, 0.95), (0.45, SUNLIGHT, 0.6), (1, GOLD.base, 0))
    return blurred(clipped(fill(circle(0, 0, 250), light), beams), 1.5) + glow(0, 0, 190, SUNLIGHT, 0.75)


def basket():
    """The woven basket that catches collected items."""
    body = "M-132 -34H132C128 50 98 92 60 96H-60C-98 92 -128 50 -132 -34Z"
    weave = "".join(
        inked(ellipse(x + (22 if row % 2 else 0), row * 24 - 14, 22, 11), lit(WOOD), WOOD.dark, 1.2)
        for row in range(5) for x in range(-154, 155, 44)
    )
    mouth = ellipse(0, -36, 132, 34)
    return shadowed(
        solid(body, WOOD, detail=weave) + fill(mouth, linear(WOOD.line, WOOD.dark)) + cord(mouth, GOLD, 13)
        + place(blossom(32), 0, 22)
    )


def twice_badge():
    return shadowed(solid(scallop(50, 12), RED, 2.5, 3) + text("×2", 0, 18, 52, WHITE, line=RED.line, width=3))


def theme_frame():
    """A gilt frame for a theme's thumbnail of 104 x 140."""
    outline = box(124, 160, 18) + box(100, 136, 8)
    return shadowed(stroke(outline, GOLD.line, 4) + cutout(outline, lit(GOLD)), 3, 2)


def add_rewards(atlas):
    pictures = {name: shadowed(place(draw(), 0, -2, 1.3)) for name, draw in ITEMS.items()}
    coins = stacks((0, 12, 7), (-46, 34, 4), (48, 30, 3)) + standing_coin(10, 30, 10)
    pictures["coin"] = shadowed(place(coins, 0, 8, 1.5)) + glint(40, -80, 22)
    for name, picture in pictures.items():
        atlas.add(f"tex_reward_{name}", *REWARD_SIZE, picture, density=REWARD_DENSITY)


def add_level_box(atlas):
    """The pieces share one frame, so the lid lies on the base when both are drawn at the same place."""
    pieces = {"base": chest_base(RED, place(heap(196, 2), 0, -6)), "lid": chest_lid(RED), "open": open_chest(RED)}
    for name, piece in pieces.items():
        atlas.add(f"tex_box_{name}", *BOX_SIZE, shadowed(place(piece, 0, 0, BOX_SCALE), 7, 4))


def main():
    atlas = Atlas("atlas_win")
    add_rewards(atlas)
    add_level_box(atlas)
    atlas.add("tex_wreath", 700, 700, wreath())
    atlas.add("tex_crest", 660, 260, crest())
    atlas.add("tex_banner", 1000, 420, banner())
    atlas.add("tex_halo", 512, 512, halo())
    atlas.add("tex_gold_glow", 256, 256, glow(0, 0, 126, GOLD.base, 0.7))
    atlas.add("tex_backing", 256, 256, fill(circle(0, 0, 126), radial((0.6, SHADOW, 0.9), (1, SHADOW, 0))))
    atlas.add("tex_basket", 300, 220, basket())
    atlas.add("tex_twice", 128, 128, twice_badge())
    atlas.add("tex_theme_frame", 140, 176, theme_frame())


if __name__ == "__main__":
    main()
