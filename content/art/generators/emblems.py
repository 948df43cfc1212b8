"""The home page's entries, the marks of achievement, and the guiding hand."""

from _draw import (
    Atlas, blurred, box, circle, clipped, cord, domed, fill, glint, gloss, glow, inked, linear, lit, mirrored, petal,
    place, radial, rect, rim, shadowed, solid, star, stroke, turned, whorl,
)
from _glyphs import glyph, raised_glyph
from _items import coin
from _motifs import blossom, leaf, lotus
from _palette import DEEP_JADE, GOLD, IVORY, JADE, LEAF, PINK, RED, SNOW, STONE, WHITE, WOOD
from _treasure import gift, golden_tile, stacks, ticket

ENTRY_SIZE = 200


def shop():
    """A market stall under a striped awning."""
    def stripe(index):
        top, foot = -60 + 24 * index, -85 + 34 * index
        cloth = IVORY if index % 2 else RED
        slope = inked(f"M{top} -68h24L{foot + 34} -26H{foot}Z", lit(cloth), RED.line, 1.5)
        return slope + inked(f"M{foot} -26h34v8a17 15 0 0 1 -34 0Z", linear(cloth.base, cloth.dark), RED.line, 1.5)

    back = inked(rect(-62, -30, 124, 80), linear(DEEP_JADE.line, DEEP_JADE.base), WOOD.line, 2)
    posts = mirrored(solid(rect(-72, -30, 14, 80), WOOD, 2.5, 0, turned(WOOD)))
    boards = stroke("M-36 44V84M0 44V84M36 44V84", JADE.dark, 2.5)
    counter = solid(rect(-72, 44, 144, 40, 7), JADE, 3, 3, detail=boards) + solid(rect(-80, 36, 160, 15, 6), GOLD)
    wares = place(stacks((-60, 0, 4), (60, 0, 3)), 0, 28, 0.56) + place(coin(), 0, 34, 0.46)
    awning = "".join(stripe(index) for index in range(5)) + solid(rect(-68, -82, 136, 17, 8), GOLD)
    return back + posts + counter + wares + awning


def daily_challenge():
    """A calendar leaf with the month's flower."""
    sheet = rect(-72, -66, 144, 142, 20)
    header = inked(rect(-80, -70, 160, 42), lit(RED, (0, 1)), RED.line, 2)
    rings = mirrored(fill(circle(-36, -50, 9), RED.line) + cord("M-36 -80V-52", GOLD, 11))
    sprig = mirrored(place(leaf(58, 28, JADE), 0, 34, turn=100))
    under = place(inked(sheet, IVORY.dark, IVORY.line, 3), 2, 9)
    return under + solid(sheet, IVORY, detail=header) + rings + sprig + place(blossom(PINK, 1.4), 0, 24, 1.36)


def tasks():
    """A scroll of things to do, two of them done."""
    def row(y, done):
        tick = place(raised_glyph("tick", JADE.base, JADE.line, 3.5), -29, y - 4, 0.48) if done else ""
        return inked(rect(-43, y - 10, 20, 20, 5), WHITE, IVORY.line, 2) + tick + stroke(f"M-6 {y}H40", WOOD.light, 8)

    def roller(y):
        knobs = mirrored(solid(rect(-84, y - 9, 20, 18, 8), GOLD, 2.5, 2))
        return knobs + solid(rect(-68, y - 13, 136, 26, 8), RED, 3, 3, lit(RED, (0, 1)))

    paper = solid(rect(-59, -66, 118, 132), IVORY, detail=fill(rect(-60, -66, 120, 18), IVORY.dark, 0.7))
    return place(paper + row(-30, True) + row(2, True) + row(34, False) + roller(-70) + roller(70), turn=-6)


def golden_rush():
    pair = place(golden_tile(), -36, -2, 0.48, -18) + shadowed(place(golden_tile(), 26, -2, 0.58, 12))
    return pair + glint(-62, -66, 20) + glint(74, 60, 15)


def themes():
    """A framed landscape and a brush."""
    view = box(136, 108, 8)
    scenery = (
        fill(view, linear("#7CCBF5", "#FFF0C8")) + glow(32, -22, 36) + fill(circle(32, -22, 15), RED.light)
        + fill("M-70 30L-38 -26Q-32 -36 -25 -26L4 18L22 -2Q27 -7 32 -1L70 40V60H-70Z", linear("#4C93B8", "#BFE6E0"))
        + fill("M-70 22Q-30 6 10 36T70 60H-70Z", lit(LEAF)) + fill("M-40 60Q20 18 70 26V60Z", lit(JADE))
    )
    frame = solid(box(162, 134, 18), GOLD) + stroke(view, GOLD.line, 4) + clipped(scenery, view)
    tuft = solid("M-9 0C-24 16 -8 36 2 46C4 32 24 16 9 0Z", IVORY, 2.5, 2, detail=fill(circle(0, 44, 24), RED.base))
    brush = cord("M0 -70V-10", RED, 12) + tuft + solid(rect(-10, -14, 20, 16, 3), GOLD, 2.5, 2)
    return place(frame, -3, -8, turn=-6) + shadowed(place(brush, 41, 46, turn=36))


def no_ads():
    """A television behind a bar."""
    glass = inked(rect(-38, -22, 76, 56, 11), lit(DEEP_JADE), GOLD.line, 1.5) + place(glyph("play", WHITE), 0, 6, 0.78)
    screen = stroke("M-15 -48L0 -32L15 -48", GOLD.line, 5) + solid(rect(-47, -31, 94, 74, 17), GOLD, 2.5, 3) + glass
    ring = solid(circle(0, 0, 82) + circle(0, 0, 64), RED, 3, 3)
    bar = place(inked(box(140, 12), lit(RED, (0, 1)), RED.line, 2), turn=-45)
    return fill(circle(0, 0, 70), lit(IVORY)) + screen + bar + ring


ENTRIES = {
    "shop": shop,
    "challenge": daily_challenge,
    "pass": lambda: place(ticket(IVORY, JADE), -2, -22, 0.7, -12) + shadowed(place(ticket(GOLD, RED), 0, 22, 0.78)),
    "login": lambda: place(gift(RED, GOLD), scale=1.1) + glint(70, -62, 17),
    "tasks": tasks,
    "golden_rush": golden_rush,
    "themes": themes,
    "no_ads": no_ads,
}


def medal():
    """The emblem of points: a lotus on jade in a sunburst, 190 across."""
    flames = "".join(
        whorl(place(solid(petal(length, 24), tone, 1.6, 2), 0, -50), 12, start)
        for length, tone, start in ((37, RED, 15), (43, GOLD, 0))
    )
    field = circle(0, 0, 53)
    beads = whorl(fill(circle(0, -60, 1.9), GOLD.dark), 30)
    enamel = inked(field, radial(JADE.light, JADE.base, DEEP_JADE.base), GOLD.line, 1.5)
    enamel += rim(field, JADE.line, 2, 6, 0.5)
    flower = mirrored(place(leaf(38, 20, LEAF, 1.2), 0, 25, turn=112)) + place(lotus(PINK, 1.8), 0, 25, 0.74)
    return flames + solid(circle(0, 0, 67), GOLD, 1.8, 3) + beads + enamel + flower


def crown():
    points = ((-72, -30), (-38, -46), (0, -62), (38, -46), (72, -30))
    body = "M-58 46L-72 -30Q-52 4 -42 -2L-38 -46Q-24 -4 -16 -8L0 -62L16 -8Q24 -4 38 -46L42 -2Q52 4 72 -30L58 46Z"
    velvet = solid("M-56 20C-66 -52 66 -52 56 20Z", RED, 2.5, 0, domed(RED))
    pearls = "".join(solid(circle(x, y, 9), GOLD, 2.5, 0, domed(GOLD)) for x, y in points)
    jewels = place(solid(star(19, 14, 2, 0.1), RED, 2, 3), 0, 16) + mirrored(solid(circle(-36, 22, 7), JADE, 2, 2))
    return velvet + solid(body, GOLD) + pearls + jewels + solid("M-62 40Q0 50 62 40V58Q0 72 -62 58Z", GOLD)


def trophy():
    handles = mirrored(cord("M-46 -52C-92 -62 -82 4 -32 8", GOLD, 10))
    stem = solid("M-10 20H10Q8 44 30 54H-30Q-8 44 -10 20Z", GOLD, 3, 0, turned(GOLD))
    cup = solid("M-52 -68H52C54 -6 34 30 0 30S-54 -6 -52 -68Z", GOLD, 3, 3, turned(GOLD))
    plinth = solid(rect(-46, 52, 92, 30, 8), DEEP_JADE) + solid(rect(-22, 61, 44, 12, 3), GOLD, 1.2, 0)
    lip = solid(rect(-59, -80, 118, 16, 8), GOLD)
    return handles + stem + cup + lip + plinth + place(solid(star(28, 14), RED, 2, 2), 0, -22)


def gold_star():
    return solid(star(58, 29), GOLD, 3, 5) + gloss(-8, -16, 11, 5, -55)


def padlock():
    keyhole = fill(circle(0, 10, 8), GOLD.line) + fill("M-3 12H3L6 30H-6Z", GOLD.line)
    return cord("M-21 -8V-22A21 21 0 0 1 21 -22V-8", STONE, 12) + solid(rect(-37, -14, 74, 60, 14), GOLD) + keyhole


def stopwatch():
    dial = inked(circle(0, 4, 26), lit(IVORY), GOLD.line, 1.5) + stroke("M0 -12V4L11 11", RED.dark, 5)
    return solid(rect(-10, -42, 20, 14, 4), RED, 2, 2) + solid(circle(0, 4, 35), GOLD, 2.5, 3) + dial


def hand():
    """A gloved hand whose fingertip is the origin."""
    glove = (
        "M-17 16C-17 -6 17 -6 17 16V62C24 48 46 52 47 70C56 58 75 64 75 82C86 74 100 82 99 98V128"
        "C99 154 88 168 80 180H2C-10 166 -34 146 -54 114C-64 94 -40 82 -28 98L-17 112Z"
    )
    creases = stroke("M17 62V92M47 70V96M75 82V102M-17 112V124", SNOW.line, 3.5)
    stitches = stroke("M22 124L25 152M44 124V152M66 124L62 152", SNOW.dark, 4.5)
    cuff = solid(rect(-8, 172, 98, 32, 13), JADE, 3.5) + solid(circle(68, 188, 7), GOLD, 1.5, 2)
    return place(solid(glove, SNOW, 4, 7) + creases + stitches + cuff, turn=-24)


def ripple():
    ring = circle(0, 0, 66)
    return glow(0, 0, 70, WHITE, 0.35) + blurred(stroke(ring, GOLD.base, 14), 4) + stroke(ring, WHITE, 7)


def entry_plate():
    """A gilt-rimmed jade disc that lifts an entry's emblem off the scenery."""
    face = circle(0, 0, 80)
    ground = radial((0, DEEP_JADE.light), (0.7, DEEP_JADE.base), (1, DEEP_JADE.dark))
    hollow = inked(face, ground, GOLD.line, 1.5) + rim(face, DEEP_JADE.line, 2, 7, 0.6)
    return solid(circle(0, 0, 88), GOLD, 3, 3) + hollow


def picture_frame():
    """A thin frame, wide enough to hide the square corners of a picture set 8 inside the sprite."""
    outline = box(84, 84, 16)
    return stroke(outline, IVORY.line, 11) + stroke(outline, IVORY.dark, 7)


def main():
    common, entries = Atlas("atlas_common"), Atlas("atlas_event")
    for name, draw in ENTRIES.items():
        entries.add(f"tex_entry_{name}", ENTRY_SIZE, ENTRY_SIZE, shadowed(place(draw(), 0, -2)))
    entries.add("tex_entry_plate", ENTRY_SIZE, ENTRY_SIZE, shadowed(place(entry_plate(), 0, -2)))
    entries.add("tex_picture_frame", 96, 96, picture_frame(), borders=(32, 32, 32, 32))
    entries.add("tex_golden_tile", 128, 160, shadowed(place(golden_tile(), -3, -9, 0.58)))
    common.add("tex_points", 440, 440, shadowed(place(medal(), 0, -3, 2.2), 6, 4))
    common.add("tex_points_small", 104, 104, shadowed(place(medal(), 0, -1, 0.51), 2, 1.2))
    common.add("tex_crown", 180, 160, shadowed(crown()))
    common.add("tex_trophy", 180, 184, shadowed(place(trophy(), 0, -3)))
    common.add("tex_star", 120, 120, shadowed(place(gold_star(), 0, 2)))
    common.add("tex_lock", 96, 116, shadowed(padlock(), 3, 2))
    common.add("tex_timer", 88, 96, shadowed(stopwatch(), 2, 1.5))
    common.add("tex_hand", 200, 240, shadowed(place(hand(), -76, -104), 7, 4))
    common.add("tex_hand_ripple", 168, 168, ripple())


if __name__ == "__main__":
    main()
