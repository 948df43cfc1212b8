"""What rewards come in: stacks and heaps of coins, purses, bowls, gifts and chests."""

from _draw import (
    box, circle, cord, domed, ellipse, faded, fading, fill, gloss, glow, inked, linear, lit, mirrored, place, radial,
    rect, rim, scallop, solid, stroke, turned, twinkle, whorl,
)
from _items import COIN_EDGE, coin
from _motifs import lotus
from _palette import GOLD, JADE, ORANGE, RED, SHADOW, WHITE
from _tile_body import AMBER_BACK, bold_edge, golden_block


def lying_coin():
    """A coin seen from a low angle, 64 wide."""
    edge = inked("M-31 0V8A31 13 0 0 0 31 8V0Z", linear(GOLD.dark, GOLD.base, COIN_EDGE, to=(1, 0)), GOLD.line, 1.6)
    top = inked(ellipse(0, 0, 31, 13), linear("#FFF8C4", "#FFD84F"), COIN_EDGE, 1.2)
    field = fill(ellipse(0, 0, 23, 9), linear("#F6B52B", "#FFE06A"))
    return edge + top + field + inked("M0 -3.5L8 0L0 3.5L-8 0Z", COIN_EDGE, GOLD.light, 1.4)


def stacks(*columns):
    """Stacks of coins, given from back to front as (x, y of the lowest coin, count)."""
    wobble = (0, 2, -1.5, 1, -2.5)
    return "".join(
        place(lying_coin(), x + wobble[(level + count) % len(wobble)], y - 10 * level)
        for x, y, count in columns
        for level in range(count)
    )


def standing_coin(x, y, turn=0):
    return place(coin(), x, y, 0.44, turn)


def heap(width, rows):
    """A mound of loose coins that rises from the origin."""
    markup = fill(f"M{-width / 2} 8Q0 {-rows * 22} {width / 2} 8Z", COIN_EDGE)
    for row in reversed(range(rows)):
        span = (width - 48) * (1 - row / (rows - 0.7))
        count = round(span / 30) + 1
        for index in sorted(range(count), key=lambda index: (index + row) % 2):
            x = span * (index / (count - 1) - 0.5) if count > 1 else 0
            jitter = (index * 7 + row * 3) % 5 - 2
            markup += place(lying_coin(), x, -row * 15 + jitter * 1.5, 0.76, x * 0.2 + jitter * 9)
    return markup


def purse(cloth):
    """An open drawstring purse, about 170 across."""
    belly = "M-38 -34C-96 4 -104 84 -40 88H40C104 84 96 4 38 -34Z"
    folds = stroke("M-26 -26Q-44 -8 -50 10M26 -26Q44 -8 50 10M0 -24V-6", cloth.dark, 4, 0.7)
    frill = "M-36 -30Q-50 -44 -64 -62Q-48 -68 -34 -56Q-18 -62 0 -52Q18 -62 34 -56Q48 -68 64 -62Q50 -44 36 -30Z"
    string = cord("M-40 -30Q0 -18 40 -30", GOLD, 9, 2) + cord("M30 -26Q52 -22 58 2M30 -26Q40 -12 38 4", GOLD, 5, 2)
    return (
        inked(ellipse(0, -62, 58, 14), cloth.dark, cloth.line, 3) + place(heap(112, 3), 0, -60)
        + solid(belly, cloth, 3, 5, domed(cloth), folds) + place(lotus(GOLD), -2, 66, 0.68)
        + solid(frill, cloth, 3, 3) + string
    )


def bowl(glaze):
    """A footed bowl heaped with coins, about 220 across."""
    body = "M-98 -6C-104 44 -62 76 0 76S104 44 98 -6Q0 20 -98 -6Z"
    waves = stroke("M-108 34" + "q13.5 20 27 0" * 8, GOLD.base, 4)
    return (
        solid("M-44 66H44L54 88Q0 98 -54 88Z", GOLD, 3, 3, turned(GOLD))
        + place(heap(196, 6), 0, -4) + solid(body, glaze, 3, 5, domed(glaze), waves)
        + cord("M-101 -6Q0 20 101 -6", GOLD, 14) + gloss(-66, 30, 15, 6, 50, 0.6)
        + solid(circle(0, 42, 19), GOLD, 2.5, 3) + solid(circle(0, 42, 11), RED, 1.5, 2, domed(RED))
    )


def gift(paper, band):
    """A parcel with a bow, about 150 across."""
    def wrapped(outline, half_band, shade=""):
        strip = inked(box(2 * half_band, 200), turned(band), band.line, 2)
        return solid(outline, paper, 3, 4, detail=sprigs + strip + shade)

    sprigs = "".join(
        place(whorl(fill(circle(0, -5, 3.6), WHITE), 5), x, y) for x, y in ((-44, 24), (-30, 56), (32, 28), (46, 58))
    )
    sprigs = faded(sprigs, 0.45)
    loop = solid("M0 -40C-14 -88 -66 -84 -56 -52C-50 -36 -20 -36 0 -40Z", band, 2.5, 3)
    loop += fill("M-8 -43C-22 -62 -44 -62 -40 -50Q-30 -42 -8 -43Z", band.dark)
    return (
        wrapped(rect(-62, -10, 124, 86, 12), 14, fill(rect(-70, -10, 140, 20), SHADOW, 0.28))
        + wrapped(rect(-73, -38, 146, 36, 10), 16) + mirrored(loop) + solid(rect(-14, -55, 28, 23, 10), band, 2.5, 3)
    )


def _straps(top, bottom):
    strap = inked(rect(-84, top, 22, bottom - top), turned(GOLD), GOLD.line, 2)
    studs = "".join(solid(circle(-73, top + (bottom - top) * share, 4), GOLD, 1.2, 0) for share in (0.36, 0.64))
    return mirrored(strap + studs)


def chest_base(lacquer, filling=""):
    """The lower half of a chest, about 240 across, with `filling` between its far and near rims."""
    body = "M-110 0H110L103 84H-103Z"
    scroll = stroke("M-54 60C-34 66 -26 44 -38 40C-46 38 -48 48 -42 50", GOLD.base, 3.5)
    boards = fill(rect(-112, 0, 224, 22), SHADOW, 0.25) + mirrored(scroll) + _straps(0, 90)
    mouth = inked("M-96 -22H96L113 0H-113Z", lit(GOLD), GOLD.line, 3)
    mouth += fill("M-91 -16H91L102 0H-102Z", linear(lacquer.line, ORANGE.dark))
    feet = mirrored(solid(rect(-104, 84, 38, 18, 7), GOLD, 3, 2))
    plate = solid("M-25 0H25V28Q25 48 0 58Q-25 48 -25 28Z", GOLD, 2.5, 3)
    keyhole = fill(circle(0, 28, 7), GOLD.line) + fill("M-2.5 30H2.5L5 44H-5Z", GOLD.line)
    return (
        mouth + filling + feet + solid(body, lacquer, 3, 4, detail=boards)
        + solid(rect(-109, 76, 218, 15, 6), GOLD, 2.5, 3) + solid(rect(-116, -2, 232, 16, 6), GOLD, 2.5, 3)
        + plate + keyhole
    )


def chest_lid(lacquer, jewel=JADE):
    """The lid where it lies on a closed chest."""
    dome = "M-113 -8C-116 -62 -98 -90 -62 -90H62C98 -90 116 -62 113 -8Z"
    boards = stroke("M-120 -38H120M-120 -66H120", lacquer.dark, 2.5, 0.6)
    boards += fill(rect(-104, -80, 208, 18, 9), fading(WHITE, 0.4, 0.1)) + _straps(-96, -8)
    clasp = solid(scallop(23, 8), GOLD, 2.5, 3) + solid(circle(0, 0, 14), jewel, 2, 0, domed(jewel))
    return (
        solid(dome, lacquer, 3, 5, detail=boards) + solid(rect(-118, -19, 236, 17, 6), GOLD, 2.5, 3)
        + place(clasp + gloss(-5, -6, 5, 3), 0, -14)
    )


def closed_chest(lacquer, jewel=JADE):
    return chest_base(lacquer) + chest_lid(lacquer, jewel)


def open_chest(lacquer, goods=""):
    """A chest full of coins with its lid thrown back; `goods` stand among the coins."""
    lid = solid("M-98 -20L-112 -92Q-110 -122 -70 -122H70Q110 -122 112 -92L98 -20Z", GOLD, 3, 3)
    lining = "M-86 -20L-98 -90Q-96 -109 -68 -109H68Q96 -109 98 -90L86 -20Z"
    lid += inked(lining, linear(lacquer.dark, lacquer.base), GOLD.line, 2) + rim(lining, lacquer.line, 0, 10, 0.5)
    light = glow(0, -40, 96, GOLD.light, 0.95)
    return lid + light + chest_base(lacquer, goods + place(heap(212, 3 if goods else 5), 0, -10))


def golden_tile():
    face = place(lotus(RED, 2.2), 0, 44, 1.12) + place(fill(twinkle(16), RED.base), 0, -62)
    return bold_edge(AMBER_BACK) + golden_block() + face


def ticket(paper, ink):
    """The pass: a notched ticket stamped with a lotus."""
    card = (
        "M-94 -62H94Q108 -62 108 -48V-16A16 16 0 0 0 108 16V48Q108 62 94 62H-94Q-108 62 -108 48V16"
        "A16 16 0 0 0 -108 -16V-48Q-108 -62 -94 -62Z"
    )
    sheen = fill("M-70 62L10 -62H46L-34 62ZM-22 62L58 -62H68L-12 62Z", WHITE, 0.22)
    field = inked(box(156, 94, 14), radial(ink.base, ink.dark), paper.line, 2)
    stars = mirrored(place(fill(twinkle(9), paper.light), 62, -30))
    printing = field + stroke(box(146, 84, 10), paper.light, 1.5, 0.7) + place(lotus(paper), 0, 30, 0.84) + stars
    edge = place(inked(card, paper.dark, paper.line, 3), 1, 6)
    return place(edge + solid(card, paper, 2.5, 4, detail=printing + sheen), 0, -3, turn=-10)
