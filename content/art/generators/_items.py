"""The four items and the coin, each within 170 units round the origin."""

from _draw import (
    box, circle, clipped, cord, domed, ellipse, fill, gloss, glow, inked, linear, lit, petal, place, radial, rect,
    shadowed, solid, star, stroke, sunken, turned, whorl,
)
from _motifs import lotus
from _palette import BLUE, GOLD, IVORY, JADE, ORANGE, RED, SLATE, WHITE, mix

COIN_EDGE = mix(GOLD.dark, GOLD.line, 0.25)


def bomb():
    ball = circle(-8, 16, 61)
    neck = solid(rect(-20, -76, 40, 26, 7), GOLD, 3, 3, turned(GOLD))
    fuse = cord("M26 -44C38 -66 48 -46 58 -58", IVORY, 7, 2.5)
    bounce = stroke("M-34 63A54 54 0 0 0 42 36", BLUE.light, 4, 0.5)
    emblem = place(lotus(GOLD, 2.5), -3, 46, 0.56, 8)
    spark = glow(60, -60, 28, ORANGE.light) + place(
        inked(star(22, 10, 8, 0.1), ORANGE.base, RED.dark, 1.5) + fill(star(14, 7, 8, 0.1), "#FFFBD0"), 60, -60
    )
    body = solid(ball, SLATE, 3, 0, domed(SLATE), bounce + emblem) + gloss(-35, -15, 19, 10, -42, 0.9)
    return fuse + place(neck, -8, 16, turn=30) + body + spark


def hint():
    """A lit bulb."""
    glass = "M0 -62C52 -62 62 -6 34 20Q24 30 23 44H-23Q-24 30 -34 20C-62 -6 -52 -62 0 -62Z"
    filament = stroke("M-8 44L-16 -2C-2 8 10 -16 0 -16S2 8 16 -2L8 44", ORANGE.base, 4.5)
    beams = "".join(place(cord("M0 -60V-68", GOLD, 7, 2), 0, -12, turn=angle) for angle in (-84, -44, 0, 44, 84))
    light = radial("#FFFFF2", "#FFEE80", "#FBB92B", centre=(0.45, 0.36), radius=0.62)
    screw = solid(rect(-13, 66, 26, 15, 7), SLATE, 2.5, 0)
    screw += "".join(solid(rect(-w, y, 2 * w, 14, 7), JADE, 2.5, 2, turned(JADE)) for y, w in ((57, 23), (42, 27)))
    return beams + solid(glass, GOLD, 3, 4, light, filament) + gloss(-24, -36, 15, 8, -42, 1) + screw


def shuffle():
    """Two arrows that change places."""
    arrow = (
        "M-70 -50H-50C-4 -50 0 22 26 22H34V8Q34 0 41 5L76 32Q81 36 76 40L41 67Q34 72 34 64V50H24"
        "C-22 50 -26 -22 -52 -22H-70Q-78 -22 -78 -30V-42Q-78 -50 -70 -50Z"
    )
    rising = (
        "M-70 50H-50C-4 50 0 -22 26 -22H34V-8Q34 0 41 -5L76 -32Q81 -36 76 -40L41 -67Q34 -72 34 -64V-50H24"
        "C-22 -50 -26 22 -52 22H-70Q-78 22 -78 30V42Q-78 50 -70 50Z"
    )

    def thick(outline, material):
        return place(inked(outline, material.dark, material.line, 3), 1, 5) + solid(outline, material, 2.5, 4)

    return place(thick(arrow, ORANGE) + shadowed(thick(rising, BLUE), 3, 2), 0, -2)


def flashlight():
    beam = "".join(place(cord("M0 -74V-90", GOLD, 8, 2), 0, 2, turn=angle) for angle in (-21, 0, 21))
    grip = stroke("M-21 52Q0 60 21 52M-21 62Q0 70 21 62", RED.dark, 3)
    barrel = solid(rect(-21, -4, 42, 86, 12), RED, 3, 0, turned(RED), grip)
    cap = solid("M-24 70Q0 78 24 70V80Q22 92 0 92T-24 80Z", GOLD, 3, 0, turned(GOLD))
    cone = solid("M-38 -30H38C38 -6 24 -4 23 10Q0 18 -23 10C-24 -4 -38 -6 -38 -30Z", RED, 3, 0, turned(RED))
    collar = solid("M-41 -44H41V-28C30 -12 -30 -12 -41 -28Z", GOLD, 3, 0, turned(GOLD))
    lens = inked(ellipse(0, -44, 41, 15), GOLD.base, GOLD.line, 3)
    lens += inked(ellipse(0, -44, 33, 10), radial(WHITE, WHITE, "#FFEE80"), GOLD.dark, 1.5)
    button = solid(rect(-8, 22, 16, 22, 8), GOLD, 2, 2)
    return place(beam + barrel + cap + cone + collar + lens + button, 0, 0, 0.98, 42)


def coin():
    """A cash coin: a square hole among four petals."""
    hole = box(30, 30, 4)
    field = circle(0, 0, 57)
    petals = whorl(place(inked(petal(27, 20), GOLD.light, GOLD.dark, 2), 0, -25), 4)
    beads = whorl(inked(circle(0, -42, 4), GOLD.light, GOLD.dark, 1.5), 4, 45)
    sheen = fill("M-80 20L30 -80H58L-80 46Z", WHITE, 0.2)
    face = (
        solid(circle(0, 0, 72), GOLD, 2, 5)
        + sunken(field, linear("#F2A922", "#FDD353", to=(0.4, 1)), COIN_EDGE, 6)
        + petals + beads
        + inked(box(44, 44, 7), lit(GOLD), GOLD.dark, 2)
        + sunken(hole, "#A55F10", GOLD.line, 6)
        + clipped(sheen, circle(0, 0, 72))
    )
    return inked(circle(2, 4, 73), COIN_EDGE, GOLD.line, 3) + place(face, -1, -4)


ITEMS = {"bomb": bomb, "hint": hint, "shuffle": shuffle, "light": flashlight, "coin": coin}
