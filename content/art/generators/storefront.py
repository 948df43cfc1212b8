"""The furnishings of the shop and the monthly pass: patterned cloth, the awning, trim and the stage rail."""

from _draw import (
    Atlas, blurred, box, circle, clipped, cord, faded, fill, glow, inked, linear, mirrored, place, rect, shadowed,
    stroke,
)
from _motifs import blossom, leaf
from _palette import DEEP_JADE, GOLD, IVORY, PLUM, RED, SHADOW, WHITE, mix

WIDEST = 1440  # The canvas of a tablet; narrower screens show the middle.
RAIL_WIDTH = 83
VELVET = PLUM._replace(light=PLUM.base, base=PLUM.dark, dark=PLUM.line)


def waves(width, height, cloth, radius=90):
    """Cloth woven with overlapping fans of arcs, darker towards the bottom."""
    fans = ""
    rows = int(height / (radius / 2)) + 3
    for row in range(rows):
        ground = mix(cloth.base, cloth.dark, min(1, 0.25 + row / rows))
        thread = mix(ground, cloth.light, 0.2)
        y = row * radius / 2 - height / 2
        for x in range(-width // 2 - radius * (row % 2), width // 2 + radius, 2 * radius):
            arcs = "".join(circle(x, y, radius * share) for share in (1, 0.74, 0.48, 0.22))
            fans += fill(circle(x, y, radius), ground) + stroke(arcs, thread, 4)
    return fans


def awning(stripe=120):
    """A striped canopy with a scalloped, gilt hem."""
    canopy = ""
    for index in range(-6, 7):
        cloth = IVORY if index % 2 else RED
        left, half = index * stripe - stripe / 2, stripe / 2
        flap = f"M{left} 30h{stripe}v14a{half} 46 0 0 1 {-stripe} 0Z"
        canopy += fill(rect(left, -120, stripe, 152), linear(cloth.dark, cloth.base, cloth.light))
        canopy += inked(flap, linear(cloth.base, cloth.dark), GOLD.dark, 3)
    return shadowed(canopy + cord(f"M{-WIDEST} 30H{WIDEST}", GOLD, 8), 10, 7, 0.5)


def trim():
    """A gilt moulding that stretches to any length."""
    return shadowed(cord("M-200 -2H200", GOLD, 12), 4, 2.5, 0.5)


def showcase(width, height):
    """A gilt-edged panel of velvet with blossoms in two corners, to set prizes off."""
    outline = box(width - 16, height - 16, 40)
    cloth = clipped(waves(width, height, VELVET, 60) + glow(0, 0, 300, PLUM.light, 0.7), outline)
    sprig = "".join(place(leaf(78, 26), turn=turn) for turn in (112, 160)) + place(blossom(), 4, 4, 0.95)
    return cloth + cord(outline, GOLD, 7) + mirrored(shadowed(place(sprig, 38 - width / 2, 38 - height / 2)))


def rail(width, paint, line):
    """A length of upright rail without ends, so that lengths join."""
    return inked(box(width, 200), paint, line, 3)


def add_shop():
    atlas = Atlas("atlas_extra_shop")
    atlas.add("tex_cloth_jade", 1080, 1920, waves(1080, 1920, DEEP_JADE), density=0.5)
    atlas.add("tex_awning", WIDEST, 160, place(awning(), 0, -40))
    atlas.add("tex_trim", 64, 32, trim())


def add_pass():
    atlas = Atlas("atlas_pass")
    atlas.add("tex_pass_showcase", 740, 400, showcase(740, 400))
    atlas.add("tex_cloth_plum", 540, 1920, waves(540, 1920, VELVET), density=0.5)
    groove = faded(blurred(fill(box(60, 200), SHADOW), 5), 0.5) + rail(44, DEEP_JADE.line, GOLD.dark)
    atlas.add("tex_pass_rail", RAIL_WIDTH, 32, groove)
    molten = linear(GOLD.base, mix(GOLD.light, WHITE, 0.3), GOLD.base, GOLD.dark, to=(1, 0))
    atlas.add("tex_pass_rail_fill", RAIL_WIDTH, 32, rail(28, molten, GOLD.line))


if __name__ == "__main__":
    add_shop()
    add_pass()
