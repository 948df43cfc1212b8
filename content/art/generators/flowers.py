"""Writes atlas_flowers: the twelve month flowers in four stages and their four pots, in colour and in grey.

docs/art-world.md says how a flower stands in its pot.
"""

import math
import re
import sys
from collections import namedtuple
from pathlib import Path

import _blooms as blooms
from _brush import TAU, Canvas, blade, luminance, mix, oval, polar, spline, steps, taper

FLOWER_SIZE = (240, 260)
ROOT = (120, 252)
POT_SIZE = (160, 120)
# Pixels to a unit in the atlas. The grey forms recede, so they can be softer.
COLOR_SCALE, GREY_SCALE = 0.85, 0.55

GREENS = ("#17603c", "#379650", "#9ad468")
BARK = ("#4a2e24", "#8a6046")
GOLD = ("#a8741c", "#f0c860", "#fff0b4")

OVAL_LEAF = "M0 0C-40-18-36-68 0-100C36-68 40-18 0 0Z"
NARROW_LEAF = "M0 0C-22-24-20-70 0-100C20-70 22-24 0 0Z"
HEART_LEAF = "M0-10C-40 14-72-44 0-100C72-44 40 14 0-10Z"
LOBED_LEAF = "M0 0Q-34-12-44-50Q-28-50-18-44Q-34-62-30-80Q-18-78-12-70Q-12-88 0-100" \
             "Q12-88 12-70Q18-78 30-80Q34-62 18-44Q28-50 44-50Q34-12 0 0Z"
ROUND_LEAF = "M0-12C-56-8-54-104 0-100C54-104 56-8 0-12Z"
SWORD_LEAVES = None

# size: of a bloom, against the usual. woody: grows as a branch, with small blooms along it.
Flower = namedtuple("Flower", "bloom colors leaf size woody", defaults=(1.0, False))

MONTHS = (
    Flower(blooms.plum, ("#a8142e", "#e63c50", "#ff8c90"), NARROW_LEAF, 0.7, True),
    Flower(blooms.narcissus, ("#c4c08c", "#fffbe6", "#ffffff"), SWORD_LEAVES, 0.92),
    Flower(blooms.peach, ("#d8487c", "#ffaac4", "#ffe6ee"), NARROW_LEAF, 0.74, True),
    Flower(blooms.magnolia, ("#a83a84", "#f2b4d8", "#fffafc"), OVAL_LEAF, 0.92, True),
    Flower(blooms.peony, ("#b01858", "#f2629a", "#ffc8dc"), LOBED_LEAF, 1.1),
    Flower(blooms.iris, ("#442a9c", "#7c5ce0", "#bca8ff"), SWORD_LEAVES),
    Flower(blooms.lotus, ("#e0588c", "#ffd8e2", "#ff86b0"), ROUND_LEAF, 1.02),
    Flower(blooms.sunflower, ("#e08410", "#ffc41c", "#ffe868"), HEART_LEAF, 1.08),
    Flower(blooms.morning_glory, ("#2440b4", "#3c7cf0", "#a4d0ff"), HEART_LEAF, 0.92),
    Flower(blooms.chrysanthemum, ("#b8440c", "#ff9224", "#ffd884"), LOBED_LEAF, 1.04),
    Flower(blooms.orchid, ("#a838a8", "#e69cea", "#fdeaff"), SWORD_LEAVES, 0.9),
    Flower(blooms.camellia, ("#8c0c20", "#dc2436", "#ff7070"), OVAL_LEAF),
)

# heads: (x, y, radius, open) from the root, back to front. leaves: (degrees from upright, length).
Stage = namedtuple("Stage", "heads leaves")

STAGES = (
    Stage(((2, -100, 29, True),), ((-52, 60), (50, 66))),
    Stage(((40, -100, 20, False), (-12, -140, 42, True)), ((-28, 76), (-62, 76), (56, 80))),
    Stage(((52, -182, 20, False), (-8, -176, 43, True), (-54, -116, 38, True), (48, -108, 41, True)),
          ((-24, 90), (20, 90), (-68, 90), (66, 90))),
    Stage(((-66, -200, 19, False), (70, -196, 19, False), (2, -195, 44, True), (-62, -146, 42, True),
           (64, -142, 42, True), (-52, -78, 35, True), (54, -74, 35, True), (0, -120, 50, True)),
          ((-44, 138), (44, 138), (-12, 100), (-74, 106), (74, 106), (14, 70))),
)


def draw_leaf(c, shape, turn, length):
    with c.at(0, 0, length / 100, turn):
        c.fill(shape, c.linear(GREENS, -34, -10, 30, -100))
        c.stroke(shape, GREENS[0], 2)
        ribs = [f"M0 {y}l{side * 12} -13" for y in (-28, -46, -64) for side in (-1, 1)]
        c.stroke(["M0 0V-88", *ribs], GREENS[2], 1.7, 0.7)


def draw_sword_leaf(c, turn, length):
    reach, rise = math.sin(math.radians(turn)) * length, math.cos(math.radians(turn * 0.75)) * length * 1.35
    tip, bend = f"{reach:.0f} {-rise:.0f}", reach * 0.25
    shape = f"M-4 0Q{bend - 17:.0f} {-rise * 0.85:.0f} {tip}Q{bend + 17:.0f} {-rise * 0.66:.0f} 4 0Z"
    c.fill(shape, c.vertical(GREENS, 0, -rise))
    c.stroke(shape, GREENS[0], 1.3)


def draw_stem(c, flower, x, y):
    kink = c.between(-9, 9) if flower.woody else 0
    line = spline([(x * 0.08, 0), (x * 0.2 + kink, y * 0.35), (x * 0.6 - kink, y * 0.7), (x, y)])
    dark, light = BARK if flower.woody else (GREENS[0], mix(GREENS[1], GREENS[2], 0.4))
    width = 11 if flower.woody else 7
    c.fill(taper(line, width, 4), dark)
    c.fill(taper([(px + 0.8, py) for px, py in line], width * 0.45, 2), light)
    return line


def draw_head(c, flower, x, y, radius, is_open):
    with c.at(x, y, radius / 100, x * 0.25):
        if is_open:
            c.glow(0, 16, 118, 118, "#1c2418", 0.5)
        (flower.bloom if is_open else blooms.bud)(c, flower.colors)


def draw_sparkle(c, x, y, size):
    c.glow(x, y, size, size, GOLD[2], 0.8)
    c.fill([blade(x, y, TAU * t, size, size * 0.3, 0.1) for t in steps(4)[1:]], "#ffd24c")


def paint_flower(month, stage_number):
    flower, stage = MONTHS[month - 1], STAGES[stage_number - 1]
    c = Canvas(*FLOWER_SIZE, seed=month * 10 + stage_number)
    with c.at(*ROOT, flip=month % 2 == 0):
        stems = [draw_stem(c, flower, x, y) for x, y, _, _ in stage.heads]
        for turn, length in stage.leaves:
            if flower.leaf is SWORD_LEAVES:
                draw_sword_leaf(c, turn, length)
            elif not flower.woody:
                with c.at(0, -length * 0.2):
                    draw_leaf(c, flower.leaf, turn, length * 0.74)
        for line, (x, y, radius, is_open) in zip(stems, stage.heads):
            if is_open and flower.leaf is not SWORD_LEAVES:
                with c.at(x, y):
                    for turn in (-118, 112):
                        draw_leaf(c, flower.leaf, turn + x * 0.5, radius * 1.28)
            if flower.woody and flower.size < 0.8:
                draw_head(c, flower, *polar(*line[13], c.between(0, TAU), 9), radius * 0.46, is_open)
        for x, y, radius, is_open in stage.heads:
            draw_head(c, flower, x, y, radius * flower.size, is_open)
    if stage is STAGES[-1]:
        for sparkle in ((18, 62, 13), (222, 44, 11), (178, 16, 8)):
            draw_sparkle(c, *sparkle)
    return c


def _meander(c, color):
    c.stroke([f"M{x} 72v-18h15v12h-8v-6M{x} 72h21" for x in range(6, 150, 21)], color, 2.4)


def _petal_skirt(c, color):
    c.stroke([blade(80 + (x - 80) * 0.7, 112, -TAU / 4 + (x - 80) / 190, 62, 24, 0.65) for x in range(30, 131, 25)],
             color, 2.2, 0.85)


def _waves(c, color):
    c.stroke([f"M{x + row % 2 * 13 - r} {84 + row * 13}a{r} {r} 0 0 1 {2 * r} 0"
              for row in range(3) for x in range(2, 170, 26) for r in (12, 6)] + ["M0 46Q80 62 160 46"], color, 2.6)
    c.fill([oval(x, 62 - abs(x - 80) * 0.08, 2.6) for x in range(28, 140, 13)], color)


def _medallion(c, color):
    c.stroke([oval(80, 70, 22), "M0 62q22-14 34 2t-10 10q-6-8 4-9M160 62q-22-14-34 2t10 10q6-8-4-9"], color, 2.8)
    c.fill([blade(80, 70, TAU * t, 18, 8, 0.65) for t in steps(8)[1:]], color)


# From the plainest to the finest: glaze, rim, ornament and its colour.
POTS = (
    (("#7c3c22", "#c8703c", "#eea46c"), ("#8c4828", "#d8844c", "#f4b884"), _meander, "#f8d4a4"),
    (("#1c6452", "#48a684", "#a8e0c0"), ("#24745c", "#6cc09c", "#c8f0d8"), _petal_skirt, "#d4f4dc"),
    (("#94a4c0", "#eef2f8", "#ffffff"), ("#1c3c88", "#3464c0", "#84acec"), _waves, "#2850a8"),
    (("#701018", "#c42c28", "#f4745c"), GOLD, _medallion, GOLD[1]),
)


def paint_pot(number):
    glaze, rim, ornament, ornament_color = POTS[number - 1]
    c = Canvas(*POT_SIZE, seed=number)

    def rounded(colors):
        return c.linear([colors[0], (colors[1], 1, 0.4), (colors[2], 1, 0.68), (colors[1], 1, 0.86), colors[0]],
                        12, 0, 148, 0)

    body = "M24 26C4 56 20 94 48 104Q80 112 112 104C140 94 156 56 136 26Z"
    c.glow(80, 110, 74, 10, "#10201c", 0.55)
    c.fill("M48 98l-4 12Q80 120 116 110l-4-12z", rounded(rim))
    c.fill(body, rounded(glaze))
    with c.inside(body):
        ornament(c, ornament_color)
        c.fill(body, c.vertical([(glaze[0], 0.9), (glaze[0], 0, 0.25), (glaze[0], 0, 0.7), (glaze[0], 0.6)], 32, 108))
    c.stroke(body, glaze[0], 1.6)
    c.fill("M12 18v9a68 14 0 0 0 136 0v-9z", rounded(rim))
    c.fill(oval(80, 18, 68, 14), mix(rim[1], rim[2], 0.6))
    c.fill(oval(80, 18, 58, 9.5), c.vertical(["#24140e", "#5c3c26"], 9, 27))
    c.fill([oval(c.between(40, 120), c.between(17, 24), c.between(2, 5), 1.8) for _ in range(14)], GREENS[1], 0.8)
    return c


def greyed(svg):
    """The same picture in pale greys."""
    return re.sub(r"#[0-9a-f]{6}\b", lambda color: mix("#6a716e", "#e2e5e0", luminance(color.group())), svg)


def main():
    folder = Path(sys.argv[1]) / "atlas_flowers"
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {f"tex_pot_{number}": paint_pot(number) for number in range(1, len(POTS) + 1)}
    for month in range(1, len(MONTHS) + 1):
        for stage in range(1, len(STAGES) + 1):
            pictures[f"tex_{month}_{stage}"] = paint_flower(month, stage)
    for name, picture in pictures.items():
        (folder / f"{name}.svg").write_text(picture.svg(f'data-scale="{COLOR_SCALE}"'), encoding="utf-8")
        (folder / f"{name}_gray.svg").write_text(greyed(picture.svg(f'data-scale="{GREY_SCALE}"')), encoding="utf-8")


if __name__ == "__main__":
    main()
