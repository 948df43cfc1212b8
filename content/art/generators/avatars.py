"""The player's portraits: eight garden animals, each in a gilt frame."""

from _draw import (
    Atlas, box, circle, clipped, cord, ellipse, fill, gloss, glow, inked, linear, lit, mirrored, place, rect, rim,
    shadowed, solid, stroke, twinkle,
)
from _motifs import blossom
from _palette import (
    BLUE, DEEP_JADE, GOLD, IVORY, JADE, LEAF, ORANGE, PINK, PLUM, RED, SHADOW, SLATE, WHITE, WOOD, Material, mix,
    tinted,
)

SIZE = 240
DARK = "#2B1D1E"
CREAM = "#FFF8EA"
FUR = Material(WHITE, "#FFF9F0", "#E2D3C4", "#5C4438")
HEAD = "M0 -58C46 -58 72 -26 74 12C76 48 40 64 0 64S-76 48 -74 12C-72 -26 -46 -58 0 -58Z"
TUFTED_HEAD = "M0 -56C42 -56 62 -30 68 0L84 20L72 24L76 36C52 50 28 66 0 66S-52 50 -76 36L-72 24L-84 20L-68 0" \
    "C-62 -30 -42 -56 0 -56Z"
SMILE = "M0 26V33M-14 35Q-7 43 0 33Q7 43 14 35"


def eyes(x=30, y=4, size=10):
    """Both catch the light on the same side."""
    eye = fill(ellipse(0, 0, size, size * 1.15), linear(DARK, DARK, "#7A4A2C"))
    eye += fill(circle(-size * 0.3, -size * 0.42, size * 0.4), WHITE)
    eye += fill(circle(size * 0.35, size * 0.45, size * 0.17), WHITE, 0.8)
    return place(eye, -x, y) + place(eye, x, y)


def blush(x=49, y=30):
    return mirrored(glow(x, y, 20, "#FF7F8E", 0.65))


def muzzle(nose=DARK):
    return stroke(SMILE, DARK, 3) + fill("M-10 19Q0 14 10 19Q8 28 0 29Q-8 28 -10 19Z", nose) + gloss(-3, 19, 4, 1.6, 0)


def whiskers(colour):
    return mirrored(stroke("M50 22L84 14M52 32L86 34", colour, 2))


def robe(cloth):
    collar = cord("M-34 56L12 104", IVORY, 9, 2) + cord("M34 56L-16 108", IVORY, 9, 2)
    return solid("M-72 120C-72 70 -44 50 0 50S72 70 72 120Z", cloth, detail=collar)


def head(outline, fur, markings=""):
    return shadowed(solid(outline, fur, 3, 5, detail=markings), 5, 3, 0.3)


def pointed_ear(fur, lining):
    inner = fill("M30 -46Q42 -66 58 -74Q64 -54 58 -30Z", lining)
    return solid("M14 -50Q36 -84 66 -90Q78 -56 66 -14Z", fur, detail=inner)


def panda():
    ears = mirrored(solid(circle(52, -48, 24), SLATE))
    patches = mirrored(place(fill(ellipse(0, 0, 19, 25), lit(SLATE)), 32, 4, turn=-28))
    whites = mirrored(fill(ellipse(30, 2, 10.5, 12), WHITE))
    return robe(RED) + ears + head(HEAD, FUR, patches + blush(52, 36)) + whites + eyes(29, 2, 8) + muzzle()


def fox():
    mask = mirrored(fill("M-1 22C14 20 20 6 44 8Q70 10 90 16V80H-1Z", CREAM) + fill(ellipse(26, -24, 8, 5), CREAM))
    ears = mirrored(pointed_ear(ORANGE, CREAM))
    return robe(JADE) + ears + head(TUFTED_HEAD, ORANGE, mask + blush()) + eyes(30, 0) + muzzle()


def cat():
    patches = fill(ellipse(-48, -38, 42, 40), lit(ORANGE)) + fill(ellipse(54, -50, 36, 30), lit(WOOD))
    ears = pointed_ear(WOOD, PINK.base) + place(pointed_ear(ORANGE, PINK.base), scale=(-1, 1))
    bell = solid(circle(0, 76, 13), GOLD, 2, 2) + stroke("M0 78V87", GOLD.line, 3)
    face = eyes() + muzzle(PINK.dark) + whiskers(FUR.line)
    return robe(RED) + place(ears, 0, 4, (1, 0.92)) + bell + head(HEAD, FUR, patches + blush()) + face


def rabbit():
    ear = solid(ellipse(0, -34, 19, 42), FUR, detail=fill(ellipse(0, -32, 9, 30), linear(PINK.base, PINK.light)))
    teeth = inked(rect(-6, 37, 12, 11, 3), WHITE, FUR.line, 1.5)
    portrait = mirrored(place(ear, 26, -42, turn=14)) + head(HEAD, FUR, blush()) + eyes() + teeth + muzzle(PINK.dark)
    return robe(PLUM) + place(portrait + place(blossom(), 48, -42, 0.72), 0, 16, 0.86)


def frog():
    outline = "M-66 -14C-84 -66 -16 -78 -12 -36H12C16 -78 84 -66 66 -14C104 34 56 64 0 64S-104 34 -66 -14Z"
    chin = fill("M-80 40Q-60 20 -40 18Q0 48 40 18Q60 20 80 40V70H-80Z", "#EEF5BC") + blush(56, 14)
    mouth = stroke("M-40 18Q0 48 40 18", LEAF.line, 4) + mirrored(fill(circle(8, 2, 2.5), LEAF.line))
    whites = mirrored(inked(circle(41, -34, 19), WHITE, LEAF.dark, 1.5))
    return robe(ORANGE) + head(outline, LEAF, chin) + whites + eyes(39, -33, 11.5) + mouth


def owl():
    outline = "M0 -54Q30 -54 44 -60L70 -78Q74 -52 66 -34C92 30 56 66 0 66S-92 30 -66 -34Q-74 -52 -70 -78L-44 -60" \
        "Q-30 -54 0 -54Z"
    discs = mirrored(fill(circle(31, 2, 38), WOOD.dark)) + mirrored(fill(circle(30, 3, 34), CREAM))
    brow = stroke("M-10 -44L0 -36L10 -44", WOOD.dark, 3.5)
    irises = mirrored(inked(circle(31, 2, 19), lit(GOLD), WOOD.line, 2))
    beak = solid("M0 12Q14 16 10 26L0 44L-10 26Q-14 16 0 12Z", ORANGE, 2, 2)
    return robe(BLUE) + head(outline, WOOD, discs + brow) + irises + eyes(31, 2, 11.5) + beak


def tiger():
    fur = Material(GOLD.base, "#F9A62B", ORANGE.dark, ORANGE.line)
    stripes = mirrored(fill("M80 -22L48 -10L80 -6ZM84 2L54 10L84 16Z", WOOD.line))
    stripes += stroke("M-17 -44H17M-12 -33H12M-19 -22H19M0 -44V-22", WOOD.line, 4.5)
    jowls = mirrored(fill(ellipse(20, 44, 36, 24), CREAM))
    ears = mirrored(solid(circle(52, -48, 22), fur, detail=fill(circle(52, -46, 12), CREAM)))
    return robe(DEEP_JADE) + ears + head(TUFTED_HEAD, fur, jowls + stripes) + eyes(30, 2) + muzzle(RED.dark)


def monkey():
    skin = Material("#FFEBD2", "#FDD5AE", "#E8A97C", WOOD.line)
    fur = tinted(WOOD, WOOD.dark, 0.45)
    mask = fill("M0 -20C20 -52 70 -24 52 16C68 46 30 62 0 62S-68 46 -52 16C-70 -24 -20 -52 0 -20Z", lit(skin))
    ears = mirrored(solid(circle(72, 8, 21), fur, detail=fill(circle(74, 8, 12), skin.dark)))
    tuft = solid("M-14 -52Q-16 -72 4 -82Q0 -70 6 -66Q12 -74 22 -72Q14 -64 14 -52Z", fur, 3, 2)
    grin = inked("M-18 32Q0 38 18 32Q14 50 0 50T-18 32Z", linear(RED.line, RED.light), DARK, 1.5)
    nose = mirrored(fill(ellipse(4, 22, 2.4, 3), DARK))
    return robe(GOLD) + ears + tuft + head(HEAD, fur, mask + blush(40, 28)) + eyes(25, 2, 9) + nose + grin


PORTRAITS = (
    (panda, LEAF), (fox, BLUE), (cat, JADE), (rabbit, PINK), (frog, BLUE), (owl, PLUM), (tiger, RED), (monkey, JADE),
)


def framed(animal, sky):
    window = box(216, 216, 48)
    backdrop = fill(window, linear(mix(sky.light, WHITE, 0.25), sky.base)) + glow(0, -6, 130, WHITE, 0.6)
    backdrop += "".join(
        place(fill(twinkle(size), WHITE, 0.7), x, y) for x, y, size in ((-88, 56, 9), (90, 62, 7), (-90, -28, 6))
    )
    picture = clipped(backdrop + place(animal(), 0, 2, 1.04), window) + rim(window, SHADOW, 1.5, 5, 0.3)
    return picture + solid(box(232, 232, 56) + window, GOLD, 2, 2)


def main():
    atlas = Atlas("atlas_event")
    for number, (animal, sky) in enumerate(PORTRAITS, start=1):
        atlas.add(f"tex_profile_{number}", SIZE, SIZE, framed(animal, sky))


if __name__ == "__main__":
    main()
