"""Flower heads for the month flowers. Each is drawn about the origin with a radius of about 100.

`colors` is the petals' ramp: shade, middle, highlight.
"""

import math

from _brush import TAU, blade, mix, oval, polar, polyline, steps

# Petal outlines, pointing up from the origin and 100 long.
ROUND = "M0 0C-62-28-62-100 0-100C62-100 62-28 0 0Z"
NOTCHED = "M0 0C-52-30-48-92-13-102L0-89L13-102C48-92 52-30 0 0Z"
POINTED = "M0 0C-44-20-38-70 0-100C38-70 44-20 0 0Z"
RUFFLED = "M0 0C-50-22-68-70-44-84Q-38-102-18-96Q0-110 17-96Q38-102 44-84C68-70 50-22 0 0Z"
SLENDER = "M0 0C-22-30-20-76 0-100C20-76 22-30 0 0Z"
QUILL = "M0 0C-10-30-20-100 0-100C20-100 10-30 0 0Z"
CUPPED = "M0 0C-52-4-44-72 0-100C44-72 52-4 0 0Z"
VEINS = "M0-14V-66M-4-16Q-13-38-13-58M4-16Q13-38 13-58"

POLLEN = ("#d98a14", "#ffc93c", "#fff0a0")
SEPAL = "#3f8f4c"


def petal(c, shape, turn, length, colors, veined=False):
    shade, middle, light = colors
    with c.at(0, 0, length, turn):
        c.fill(shape, c.vertical([light, (middle, 1, 0.5), shade], -100, -4))
        c.stroke(shape, mix(shade, "#301018", 0.15), 2.4 / length, 0.75)
        if veined:
            c.stroke(VEINS, shade, 2, 0.4)


def whorl(c, shape, count, length, colors, turn=0.0, veined=False):
    """A ring of petals, every other one lying on top."""
    for i in [*range(0, count, 2), *range(1, count, 2)]:
        petal(c, shape, turn + 360 * i / count + c.between(-3, 3), length * c.between(0.96, 1.03), colors, veined)


def fan(c, shape, petals, colors):
    """Petals seen from the side, in mirrored pairs of (turn, length), back to front."""
    for turn, length in petals:
        for side in (-1, 1) if turn else (1,):
            petal(c, shape, side * turn, length, colors, veined=True)


def stamens(c, count, length, color=POLLEN[2]):
    tips = [polar(0, 0, TAU * t, length * c.between(0.7, 1)) for t in steps(count)[1:]]
    c.stroke([polyline([(0, 0), tip]) for tip in tips], color, 3)
    c.fill([oval(*tip, 6) for tip in tips], POLLEN[1])
    c.fill(oval(0, 0, length * 0.28), c.radial(POLLEN[::-1]))


def bud(c, colors):
    with c.at(0, 50):
        fan(c, CUPPED, ((12, 1.1), (0, 1.2)), colors)
        c.fill([blade(0, 8, -TAU / 4 + turn, 66, 22) for turn in (-0.62, 0, 0.62)], SEPAL)


def plum(c, colors):
    whorl(c, ROUND, 5, 1, colors)
    stamens(c, 14, 50)


def peach(c, colors):
    whorl(c, NOTCHED, 5, 1, colors, veined=True)
    stamens(c, 10, 42, colors[0])


def camellia(c, colors):
    for count, length, turn in ((7, 1, 0), (6, 0.76, 25), (5, 0.52, 0)):
        whorl(c, ROUND, count, length, colors, turn)
    stamens(c, 12, 24)


def peony(c, colors):
    for count, length in ((9, 1), (8, 0.82), (7, 0.63), (6, 0.45), (5, 0.29)):
        with c.at(0, (length - 1) * 20, squash=0.92):
            whorl(c, RUFFLED, count, length, colors, count * 23)
    with c.at(0, -15):
        stamens(c, 7, 12)


def magnolia(c, colors):
    with c.at(0, 55, 1.4):
        fan(c, POINTED, ((16, 1.08), (72, 0.8), (42, 0.98)), colors)
        fan(c, CUPPED, ((13, 0.9), (0, 0.8)), colors)


def iris(c, colors):
    fan(c, POINTED, ((32, 0.85), (0, 1.1)), (colors[1], colors[2], mix(colors[2], "#ffffff", 0.4)))
    for turn in (-108, 108, 180):
        petal(c, RUFFLED, turn, 1, (colors[0], colors[0], colors[1]), veined=True)
        petal(c, SLENDER, turn, 0.58, POLLEN)


def lotus(c, colors):
    with c.at(0, 40, 1.22):
        fan(c, POINTED, ((92, 0.88), (0, 1.05), (30, 1), (62, 0.96)), colors)
        c.fill(oval(0, -58, 26, 14), c.radial(POLLEN[::-1]))
        fan(c, CUPPED, ((44, 0.8), (20, 0.66), (0, 0.54)), colors)


def sunflower(c, colors):
    whorl(c, SLENDER, 16, 1.05, (colors[0], colors[0], colors[1]), 11)
    whorl(c, SLENDER, 16, 0.97, colors)
    c.fill(oval(0, 0, 43), c.radial(["#8a5420", "#4a2a14", "#6a3a18"]))
    golden_angle = math.pi * (3 - math.sqrt(5))
    c.fill([oval(*polar(0, 0, i * golden_angle, 5 * math.sqrt(i)), 2.6) for i in range(1, 62)], "#d99a3c")


def morning_glory(c, colors):
    corners = [polar(0, 0, TAU * (t - 0.25), 98) for t in steps(5)]
    outline = polyline(corners[:1]) + "".join(f"A74 74 0 0 1 {x:.0f} {y:.0f}" for x, y in corners[1:])
    c.fill(outline, c.radial(["#fff4b0", ("#ffffff", 1, 0.25), (colors[2], 1, 0.42), (colors[1], 1, 0.65), colors[0]]))
    c.stroke(outline, colors[0], 3)
    c.fill([blade(0, 0, TAU * (t - 0.25), 96, 13, 0.3) for t in steps(5)[1:]], "#ffffff", 0.55)
    c.fill(oval(0, 0, 8), POLLEN[1])


def chrysanthemum(c, colors):
    for count, length in ((22, 1.02), (18, 0.82), (14, 0.6), (10, 0.38), (6, 0.2)):
        with c.at(0, (length - 1) * 16):
            whorl(c, QUILL, count, length, colors, count * 7)


def orchid(c, colors):
    whorl(c, POINTED, 3, 1, colors, veined=True)
    fan(c, ROUND, ((76, 1.02),), colors)
    petal(c, RUFFLED, 180, 0.56, ("#7a1450", "#a81c68", "#d8448c"))
    fan(c, ROUND, ((110, 0.26),), POLLEN)
    c.fill(oval(0, -6, 9), "#ffffff")


def narcissus(c, colors):
    whorl(c, POINTED, 6, 1.05, colors, veined=True)
    whorl(c, RUFFLED, 7, 0.4, ("#d9640c", "#ffa21c", "#ffd84c"))
    stamens(c, 3, 11)
