"""The 42 faces of the set, each drawn round the centre of a tile's face."""

from _draw import (
    BRUSH_FONT, box, circle, clipped, cord, domed, ellipse, fill, inked, linear, lit, mirrored, petal, place, radial,
    scallop, solid, star, stroke, text, turned, whorl,
)
from _glyphs import glyph
from _motifs import blossom, leaf, lotus, maple, sun
from _palette import BLUE, GOLD, LEAF, ORANGE, PINK, PLUM, RED, SNOW, WHITE, WOOD, Material, mix

# Suit patterns sit a little low, to leave the top left corner to the index.
PATTERN_DROP = 12

# Enamels: deeper than the interface's colours, so that they hold on ivory and on gold.
NAVY = Material("#3F7FD6", "#1C4FA3", "#123273", "#0C2250")
GREEN = Material("#3DB872", "#128246", "#0A5A31", "#063D22")
CRIMSON = Material("#F2604C", "#CE2525", "#961418", "#650C10")
SUMI = Material("#3A4A6B", "#1D2740", "#111728", "#0B0F1C")
ENAMELS = {"b": NAVY, "g": GREEN, "r": CRIMSON}
INLAY = "#FFFBEE"


def grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


# Count: (radius, centres, one enamel letter for each).
DOTS = {
    2: (39, grid([0], [-44, 40]), "gb"),
    3: (29, [(40, -54), (0, 0), (-40, 54)], "brg"),
    4: (32, grid([-35, 35], [-38, 42]), "bggb"),
    5: (27, grid([-41, 41], [-49, 51]) + [(0, 1)], "bggbr"),
    6: (25, grid([-30, 30], [-58, 4, 56]), "ggrrrr"),
    7: (21.5, [(46, -68), (1, -53), (-44, -38)] + grid([-27, 27], [14, 60]), "gggrrrr"),
    8: (21, grid([-25, 25], [-69, -25, 19, 63]), "b" * 8),
    9: (22.5, grid([-47, 0, 47], [-53, 2, 57]), "bbbrrrggg"),
}
# Count: (stick length, stick width, (x, y[, turn]) of each, one enamel letter for each).
BAMBOOS = {
    2: (80, 31, grid([0], [-50, 40]), "gb"),
    3: (80, 30, [(0, -50), (-36, 40), (36, 40)], "bgg"),
    4: (72, 30, grid([-31, 31], [-39, 43]), "bggb"),
    5: (72, 27, grid([-45, 45], [-39, 43]) + [(0, 2)], "gbbgr"),
    6: (72, 27, grid([-44, 0, 44], [-39, 43]), "gggbbb"),
    7: (47, 27, [(0, -63)] + grid([-44, 0, 44], [-4, 55]), "rgbggbg"),
    8: (
        70, 20,
        [(-18, -35, 30), (18, -35, -30), (-18, 41, -30), (18, 41, 30)] + grid([-53, 53], [-39, 45]),
        "ggbbggbb",
    ),
    9: (43, 27, grid([-44, 0, 44], [-52, 3, 58]), "brg" * 3),
}
SHORT_STICK = 50
NUMERALS = "一二三四伍六七八九"
WINDS = (("東", "E"), ("南", "S"), ("西", "W"), ("北", "N"))


def index(label, enamel):
    return text(str(label), -60 if str(label).isdigit() else -56, -73, 34, enamel.base)


def brush(character, y, size, enamel, weight=2.2, stretch=1):
    """A brush character centred on y, thickened by `weight`."""
    paint = linear(mix(enamel.light, enamel.base, 0.45), enamel.base, enamel.dark)
    letter = text(character, 0, size * 0.36, size, paint, BRUSH_FONT, 700, mix(enamel.base, enamel.dark, 0.6), weight)
    return place(letter, 0, y, (stretch, 1))


def dot(radius, enamel):
    """A ringed dot; the larger ones have room for a rosette."""
    markup = inked(circle(0, 0, radius - 1), domed(enamel), enamel.line, 1)
    markup += stroke(circle(0, 0, radius * 0.66), INLAY, radius * 0.13)
    if radius < 27:
        return markup + fill(circle(0, 0, radius * 0.2), INLAY)
    rosette = whorl(fill(ellipse(0, -radius * 0.34, radius * 0.085, radius * 0.15), INLAY), 8)
    return markup + rosette + fill(circle(0, 0, radius * 0.12), INLAY)


def great_dot():
    beads = whorl(fill(circle(0, -57, 3.6), INLAY), 16)
    petals = whorl(place(fill(petal(22, 13), INLAY), 0, -24), 12)
    return (
        inked(scallop(64, 16, 1.25), domed(GREEN), GREEN.line, 1.5) + beads
        + inked(circle(0, 0, 47), domed(NAVY), INLAY, 3) + petals
        + fill(circle(0, 0, 30), INLAY) + dot(27, CRIMSON)
    )


def dots(count):
    if count == 1:
        return place(great_dot(), 0, 6) + index(1, NAVY)
    radius, centres, enamels = DOTS[count]
    pattern = "".join(place(dot(radius, ENAMELS[key]), *centre) for centre, key in zip(centres, enamels))
    return place(pattern, 0, PATTERN_DROP) + index(count, NAVY)


def stick(length, width, enamel):
    """A length of bamboo with a joint at each end. Only a long one has a third, so that short ones can be counted."""
    pieces = 2 if length > SHORT_STICK else 1
    span, side, joint = (length - 8) / pieces, width * 0.42, width * 0.36
    waist = side * 0.5
    segment = f"M{-side} 0Q{-waist} {span / 2} {-side} {span}H{side}Q{waist} {span / 2} {side} 0Z"
    shaft = inked(segment, turned(enamel), enamel.line, 1.2)
    shaft += stroke(f"M-1 {joint}V{span - joint}", INLAY, width * 0.13, 0.9)
    knot = inked(box(width, joint, joint / 2), turned(enamel), enamel.line, 1.2)
    joints = [span * (step - pieces / 2) for step in range(pieces + 1)]
    return "".join(place(shaft, 0, y) for y in joints[:-1]) + "".join(place(knot, 0, y) for y in joints)


def bird():
    """A long-tailed bird on a bamboo perch."""
    def plume(length, enamel):
        eye = inked(ellipse(0, -length * 0.68, 5, 8), CRIMSON.base, GOLD.base, 2.5)
        blade = f"M0 0C-4 {-length * 0.4} -26 {-length * 0.75} 0 {-length}C26 {-length * 0.75} 4 {-length * 0.4} 0 0Z"
        return inked(blade, lit(enamel), enamel.line, 1.5) + eye

    tail = "".join(
        place(plume(length, enamel), -10, 10, turn=angle)
        for angle, length, enamel in ((232, 78, GREEN), (180, 88, GREEN), (206, 96, NAVY))
    )
    perch = place(stick(84, 15, GREEN), 30, 52, turn=82)
    perch += place(leaf(38, 15, GREEN), 52, 52, turn=158) + place(leaf(34, 14, GREEN), 50, 52, turn=205)
    legs = stroke("M14 24L18 48M28 20L33 46", ORANGE.dark, 4)
    tuft = inked(petal(28, 10), CRIMSON.base, CRIMSON.line, 1.2)
    crest = "".join(place(tuft, 22, -68, turn=angle) for angle in (-85, -55, -25))
    body = "M28 -74C46 -74 52 -58 47 -44C62 -14 46 28 10 30Q-8 31 -26 22C-20 -8 0 -24 6 -46C6 -64 14 -74 28 -74Z"
    breast = fill("M52 -46C20 -40 34 -4 2 34H70Z", linear(GOLD.base, CRIMSON.light))
    wing = "M20 -28C34 -6 8 24 -40 24C-22 4 -10 -38 20 -28Z"
    feathers = stroke("M14 -10Q2 10 -22 18M2 -14Q-6 2 -20 10", INLAY, 2.2, 0.85)
    return (
        tail + perch + legs + crest + inked("M46 -62L68 -53L45 -47Z", GOLD.base, GOLD.line, 1.5)
        + solid(body, GREEN, 1.8, 2.5, detail=breast) + solid(wing, NAVY, 1.6, 2, detail=feathers)
        + inked(circle(33, -57, 4), SUMI.dark, WHITE, 2.6)
    )


def bamboos(count):
    if count == 1:
        return bird() + index(1, GREEN)
    length, width, spots, enamels = BAMBOOS[count]
    pattern = "".join(
        place(stick(length, width, ENAMELS[key]), x, y, turn=sum(turn)) for (x, y, *turn), key in zip(spots, enamels)
    )
    return place(pattern, 0, PATTERN_DROP) + index(count, GREEN)


def characters(count):
    numeral = place(brush(NUMERALS[count - 1], -47, 90, SUMI, 2.4, 1.08), 7)
    return numeral + place(brush("萬", 48, 98, CRIMSON, 1.2, 1.2), -3) + index(count, CRIMSON)


def red_dragon():
    return place(brush("中", 0, 176, CRIMSON, 4, 0.92), 3)


def white_dragon():
    """An empty frame with fretted corners."""
    frame = inked(box(118, 166, 12) + box(82, 130, 4), lit(NAVY), NAVY.line, 1.2)
    thread = stroke(box(100, 148, 6), INLAY, 2.5)
    corner = fill("M-42 -66H-18L-42 -42Z", NAVY.base) + place(inked(star(9, 6, 2, 0), INLAY, NAVY.base, 3), 0, -74)
    corners = mirrored(corner)
    return frame + thread + corners + place(corners, scale=(1, -1))


def spring():
    """Rain on a seedling."""
    hill = inked(ellipse(0, 96, 92, 42), lit(LEAF), LEAF.line, 1.5)
    stem = cord("M0 62Q-6 30 2 0", LEAF, 7, 1.6)
    leaves = place(leaf(64, 44, LEAF, 2), -1, 22, turn=-52) + place(leaf(74, 48, LEAF, 2), 1, 6, turn=36)
    drops = "".join(
        place(glyph("drop", NAVY.light), x, y, 0.3) for x, y in ((-42, -40), (-14, -50), (8, -72), (44, 26))
    )
    return drops + hill + stem + leaves


def summer():
    """The sun over the sea."""
    def wave(y, shift, tone):
        return inked(f"M{shift - 100} {y}" + "q20 18 40 0" * 5 + "V120H-100Z", tone, WHITE, 3)

    return place(sun(33, ORANGE), 2, -12) + wave(46, 0, BLUE.base) + wave(66, 20, NAVY.base)


def autumn():
    fallen = place(leaf(34, 20, GOLD), -30, 80, turn=-30) + place(leaf(30, 18, ORANGE), 26, 80, turn=60)
    return place(maple(RED), 0, 10, 0.98, 10) + fallen


def winter():
    arm = "M0 0V-52M-13 -44L0 -31L13 -44"
    flake = whorl(stroke(arm, NAVY.base, 13), 6) + whorl(stroke(arm, WHITE, 6.5), 6)
    flake += inked(star(17, 11, 6), WHITE, NAVY.base, 2.5)
    drift = inked("M-80 72Q-40 52 0 70T80 64V120H-80Z", lit(SNOW), BLUE.base, 1.5)
    return drift + place(flake, 0, -2)


def season(scene):
    """Every season is seen through the same square wooden window, under a sun seal."""
    window = box(134, 186, 16)
    view = fill(window, linear("#86D0F7", "#DDF5FF")) + clipped(scene(), window)
    seal = inked(circle(0, 0, 17), ORANGE.dark, INLAY, 2) + whorl(stroke("M0 -10V-12.5", GOLD.light, 3), 8)
    return view + cord(window, ORANGE, 6, 1) + place(seal + fill(circle(0, 0, 6.5), GOLD.light), -56, -82)


def plum():
    bough = cord("M-30 84Q-24 40 2 14T22 -66M-4 22Q22 26 48 8M10 -8Q-14 -18 -34 -42", WOOD, 7, 1.6)
    buds = "".join(solid(circle(x, y, 7), RED, 1.4, 1.5) for x, y in ((22, -68), (50, 6), (-36, -44)))
    flowers = ((-24, -4, 1), (22, -34, 0.85), (14, 46, 0.92))
    return bough + buds + "".join(place(blossom(RED), x, y, size, x) for x, y, size in flowers)


def orchid():
    blades = "".join(place(leaf(length, 17, GREEN), 0, 88, turn=a) for a, length in ((-34, 86), (36, 90), (-12, 70)))
    sepal = inked(petal(58, 30), linear(PLUM.dark, PLUM.light), PLUM.line, 1.8)
    wing = inked("M0 0C-36 -12 -26 -48 0 -54C26 -48 36 -12 0 0Z", linear(PLUM.base, PLUM.light, WHITE), PLUM.line, 1.8)
    wing += stroke("M0 -8V-36M0 -8L-10 -32M0 -8L10 -32", PLUM.dark, 1.5, 0.6)
    lip = solid("M0 -8C18 -8 16 12 10 18Q0 34 -10 18C-16 12 -18 -8 0 -8Z", GOLD, 1.6, 2)
    flower = whorl(sepal, 3) + mirrored(place(wing, turn=72)) + lip + fill(ellipse(0, 6, 4, 8), CRIMSON.base)
    return stroke("M0 90Q8 40 0 0", GREEN.base, 5) + blades + place(flower, 0, -14, turn=-8)


def chrysanthemum():
    stalk = stroke("M0 92V20", GREEN.base, 6) + mirrored(place(leaf(50, 28, GREEN), 0, 80, turn=52))
    rings = "".join(
        whorl(inked(ellipse(0, -reach * 0.62, width, reach * 0.38), linear(GOLD.light, tone), ORANGE.line, 1.2),
              count, start)
        for reach, width, count, start, tone in (
            (54, 8, 16, 0, ORANGE.base), (41, 7, 13, 10, ORANGE.base), (27, 6, 9, 0, GOLD.base)
        )
    )
    return stalk + place(rings + solid(circle(0, 0, 10), ORANGE, 1.4, 2), 0, -14)


def water_lily():
    pond = fill(ellipse(0, 86, 80, 52), lit(BLUE)) + stroke("M-24 72H-2M10 78H24", WHITE, 3, 0.8)
    pad = solid(ellipse(0, 40, 52, 16), GREEN, 1.6, 2)
    return pond + pad + place(lotus(Material(WHITE, "#F777A5", "#D62872", PINK.line)), 0, 32, (0.88, 1.15))


def flower(plant):
    """Every flower stands in the same oval rose frame, under a blossom seal."""
    frame = box(134, 186, 67)
    view = fill(frame, radial(WHITE, "#FFE9EE", "#FFC4D4", radius=0.6)) + clipped(plant(), frame)
    seal = inked(circle(0, 0, 17), PINK.dark, INLAY, 2) + whorl(fill(circle(0, -7.5, 5), WHITE), 5)
    rose = Material(PINK.base, PINK.dark, "#BC3A6A", PINK.line)
    return view + cord(frame, rose, 6, 1) + place(seal + fill(circle(0, 0, 3.5), GOLD.base), -54, -78)


def faces():
    """The faces in the order of their kind numbers."""
    suits = [suit(count) for suit in (dots, bamboos, characters) for count in range(1, 10)]
    winds = [brush(character, 12, 140, SUMI, 2.6) + index(letter, CRIMSON) for character, letter in WINDS]
    dragons = [red_dragon(), brush("發", 0, 160, GREEN, 2.2, 0.9), white_dragon()]
    seasons = [season(scene) for scene in (spring, summer, autumn, winter)]
    flowers = [flower(plant) for plant in (plum, orchid, chrysanthemum, water_lily)]
    return suits + winds + dragons + seasons + flowers
