"""The game's logo and its window icon."""

from _draw import Atlas, box, cord, glint, glow, linear, mirrored, place, shadowed, solid, stroke
from _motifs import leaf, lotus
from _palette import DEEP_JADE, GOLD, JADE, LEAF, PINK, WHITE
from _tile_body import block, bold_edge
from _tile_faces import bird, great_dot, red_dragon

PEN = 33


def letter_s(x):
    return f"M{x + 58} -86C{x + 34} -108 {x - 4} -94 {x + 4} -70C{x + 10} -50 {x + 60} -52 {x + 60} -24" \
        f"C{x + 60} 4 {x + 16} 6 {x - 2} -12"


# The pen's path through "Tessaly", with the baseline at y = 0.
LETTERS = (
    "M-356 -128C-362 -172 -310 -166 -280 -162S-214 -156 -194 -174M-282 -160C-278 -110 -278 -50 -286 0"
    "M-216 -46C-176 -42 -140 -54 -144 -78C-150 -108 -218 -106 -218 -46C-218 4 -166 6 -142 -14"
    + letter_s(-100) + letter_s(4)
    + "M188 -84C156 -116 106 -88 108 -42C110 14 176 8 186 -46M189 -96C186 -60 182 -14 196 0"
    "M242 -166C238 -110 232 -14 250 0"
    "M290 -96C284 -50 288 -6 318 -6C344 -6 360 -46 364 -96C366 -10 366 74 290 74C230 74 190 48 130 58"
)
# Strokes that only the plate follows, so that it has no pinholes between the letters.
GAPS = "M-280 -50H300M190 10H330M-280 -110L-200 -80"


def wordmark():
    """Gold letters raised from a jade plate."""
    def extruded(paint, width, depth):
        return "".join(place(stroke(LETTERS, paint, width), step / 4, step) for step in range(depth, 0, -2))

    plate = (
        extruded(DEEP_JADE.line, PEN + 50, 18) + stroke(LETTERS, DEEP_JADE.line, PEN + 50)
        + stroke(LETTERS + GAPS, linear(JADE.base, DEEP_JADE.base, DEEP_JADE.dark), PEN + 43)
    )
    sides = extruded(GOLD.line, PEN + 7, 10) + stroke(LETTERS, GOLD.line, PEN + 7) + extruded("#C9740F", PEN, 8)
    gold = linear((0, "#FFFBE0"), (0.35, GOLD.light), (0.55, GOLD.base), (0.75, "#F5A623"), (1, GOLD.base))
    face = stroke(LETTERS, "#FFFDF0", PEN) + place(stroke(LETTERS, gold, PEN - 5), 1, 2.2)
    return plate + shadowed(sides, 4, 3, 0.5) + face + glint(-350, -160, 26) + glint(370, -108, 20)


def tile(face, x, y, scale, turn):
    return shadowed(place(bold_edge() + block() + face, x, y, scale, turn), 5, 4)


def foliage(x, y, angles, length):
    return "".join(place(leaf(length, length * 0.36, JADE if index % 2 else LEAF, 2.5), x, y, turn=angle)
                   for index, angle in enumerate(angles))


def logo():
    leaves = mirrored(foliage(110, -50, (28, 74, 50), 150))
    fan = tile(great_dot(), -112, -92, 0.7, -19) + tile(bird(), 108, -92, 0.7, 19)
    fan += tile(red_dragon(), -2, -122, 0.78, 0)
    flower = mirrored(foliage(0, 0, (96,), 92)) + lotus(PINK, 2.4)
    return shadowed(place(leaves + fan, 14) + place(wordmark(), 0, 116) + place(flower, -10, 212, 0.95), 8, 5, 0.4)


def app_icon():
    ground = box(240, 240, 56)
    backdrop = glow(0, -10, 150, JADE.light, 0.8) + mirrored(foliage(20, 96, (44, 72), 104))
    tiles = tile(great_dot(), -42, -14, 0.54, -16) + tile(red_dragon(), 26, -14, 0.66, 10)
    picture = solid(ground, DEEP_JADE, 0, 0, detail=backdrop + tiles + place(lotus(PINK, 2.4), 0, 106, 0.74))
    return picture + cord(ground, GOLD, 8, 2)


def spinner():
    def spoke(index):
        return place(stroke("M0 -30V-50", WHITE, 11, round(0.12 + 0.08 * index, 2)), turn=30 * index)

    return "".join(spoke(index) for index in range(12))


def main():
    atlas = Atlas("atlas_logo")
    atlas.add("tex_logo", 840, 520, place(logo(), -6, -8))
    atlas.add("app_icon", 256, 256, app_icon())
    atlas.add("tex_spinner", 120, 120, spinner())


if __name__ == "__main__":
    main()
