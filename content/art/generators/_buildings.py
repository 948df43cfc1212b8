"""Architecture, boats and animals for the landscapes, each standing on its (x, base) point."""

import math

from _brush import WHITE, blade, box, lerp, mix, oval, polar, polygon, polyline, spline, steps, taper
from _moods import LAMPLIGHT

LACQUER = "#c23a2c"
ROOF_TILE = "#2f5560"
MASONRY = "#c4c6b8"
PLASTER = "#f1ebda"
TIMBER = "#4a2f28"
GOLD = "#e9bd5e"


def roof(p, y, half, rise, top_half, depth):
    """A tiled roof with upswept corners: eaves `half` wide either side at `y`, `top_half` at the ridge."""
    def rafter(u):
        eave = y - abs(u) ** 3.5 * half * 0.2
        return [(u * lerp(top_half, half, t ** 1.9), lerp(y - rise, eave, t) + math.sin(t * math.pi) * rise * 0.17)
                for t in steps(8)]

    count = max(8, int(half / 5))
    rafters = [rafter(2 * t - 1) for t in steps(count)]
    eaves = [line[-1] for line in rafters]
    p.fill(polygon(eaves + [(half * 0.66, y + 11), (-half * 0.66, y + 11)]), p.shaded(TIMBER, depth))
    color = "#eef5fc" if p.season.snow else ROOF_TILE
    p.fill(polygon(rafters[0] + eaves + rafters[-1][::-1]),
           p.linear([p.shaded(color, depth, 0.35), p.lit(color, depth, 0.22)], -half * 0.7, y, half, y - rise))
    p.stroke([polyline(line) for line in rafters], p.shaded(color, depth, 0.7), 1.8, 0.15 if p.season.snow else 0.55)
    p.stroke([polyline(rafters[0]), polyline(rafters[-1]), polyline([rafters[0][0], rafters[-1][0]])],
             p.lit(color, depth, 0.15), 4.5)
    p.stroke(polyline(eaves), p.lit(GOLD, depth, 0.1), 2.4)


def window(p, x, y, width, height, depth):
    """A lattice window centred on `x`, glowing after dark."""
    if p.light.dark:
        p.glow(x, y + height / 2, width * 1.5, height * 1.3, LAMPLIGHT, 0.35)
    pane = mix(LAMPLIGHT, p.light.haze, depth * 0.5) if p.light.dark else p.tone("#c9a56a", depth)
    left = x - width / 2
    p.fill(box(left, y, width, height), pane)
    bars = [f"M{left + width * t:.1f} {y:.1f}v{height:.1f}M{left:.1f} {y + height * t:.1f}h{width:.1f}"
            for t in steps(3)]
    p.stroke(bars, p.tone(TIMBER, depth), 1.7)


def lantern(p, x, y, size, depth=0.0):
    """A red paper lantern hanging from (x, y)."""
    colors = ("#ffe9a0", "#ff8a3c", "#d2302a")
    if not p.light.dark:
        colors = [p.tone(color, depth) for color in ("#ff9a64", "#e2452f", "#a82222")]
    with p.at(x, y, size / 20):
        if p.light.dark:
            p.glow(0, 30, 90, 90, "#ff9c4a", 0.5)
        p.stroke("M0 0V14", p.tone(TIMBER, depth), 1.4)
        p.fill(taper([(0, 46), (0, 72)], 2, 6), colors[2])
        p.fill(box(-8, 10, 16, 40), p.lit(GOLD, depth))
        p.fill(oval(0, 30, 20, 17), p.radial(colors))
        p.stroke([oval(0, 30, 7, 17), oval(0, 30, 14.5, 17)], colors[2], 0.8, 0.5)


def _finial(p, y, height, depth):
    beads = [oval(0, y - height * t * 0.6, lerp(8, 3, t), 3.6) for t in steps(max(1, int(height / 14)))]
    p.fill(beads + [taper([(0, y), (0, y - height)], 4, 1)], p.lit(GOLD, depth))


def _plinth(p, half, height, depth):
    p.fill(box(-half, -height, 2 * half, height + 2),
           p.vertical([p.tone(MASONRY, depth), p.shaded(MASONRY, depth, 0.7)], -height, 0))
    p.stroke([f"M{lerp(-half, half, t):.0f} {-height}V0" for t in steps(8)], p.shaded(MASONRY, depth, 0.8), 1.2, 0.4)
    p.fill(box(-half - 5, -height - 3, 2 * half + 10, 6), p.lit(MASONRY, depth))


def pavilion(p, x, base, scale, depth=0.0):
    """An open garden pavilion with a double roof, about 330 wide and 370 tall at scale 1."""
    red, dark_red = p.lit(LACQUER, depth, 0.08), p.shaded(LACQUER, depth)
    with p.at(x, base, scale):
        if p.light.dark:
            p.glow(0, -100, 300, 230, LAMPLIGHT, 0.4)
            p.glow(0, -105, 135, 110, "#ffe2a0", 0.85)
        p.fill([box(post - 4, -175, 8, 150) for post in (-68, 68)], dark_red)
        rail = ["M-102-66H102M-102-56H102M-102-36H102"] + [f"M{bar}-56v20" for bar in range(-96, 97, 12)]
        p.stroke(rail + ["M-102-150H102"] + [f"M{bar}-166v16" for bar in range(-96, 97, 8)], dark_red, 3)
        for post in (-102, -40, 40, 102):
            p.fill(box(post - 6, -180, 12, 155), p.linear([dark_red, red], post - 6, 0, post + 3, 0))
            p.fill(f"M{post - 22} -150h44l-22 18z", dark_red)
        p.fill([box(-112, -180, 224, 16), box(-58, -268, 116, 46)], red)
        for pane in (-36, 0, 36):
            window(p, pane, -254, 26, 18, depth)
        _plinth(p, 128, 26, depth)
        roof(p, -182, 172, 48, 60, depth)
        roof(p, -270, 118, 72, 4, depth)
        _finial(p, -344, 30, depth)
        for side in (-1, 1):
            lantern(p, side * 150, -196, 15, depth)


def pagoda(p, x, base, scale, depth=0.0, storeys=5):
    with p.at(x, base, scale):
        _plinth(p, 108, 24, depth)
        y = -24
        for storey in range(storeys):
            half, top = lerp(76, 40, storey / storeys), storey == storeys - 1
            p.fill(box(-half, y - 66, 2 * half, 66),
                   p.linear([p.shaded(LACQUER, depth), p.lit(LACQUER, depth, 0.12)], -half, 0, half, 0))
            for slot in (-0.6, 0, 0.6):
                window(p, slot * half, y - 46, half * 0.36, 30, depth)
            p.stroke([f"M{-half - 9:.0f} {y - 14}h{2 * half + 18:.0f}"]
                     + [f"M{(2 * t - 1) * (half + 9):.0f} {y - 14}v14" for t in steps(12)], p.tone(GOLD, depth), 1.8)
            roof(p, y - 66, half + 56, 58 if top else 28, 3 if top else half - 8, depth)
            y -= 92
        _finial(p, y - 32, 70, depth)


def house(p, x, base, scale, depth=0.0, storeys=2):
    """A whitewashed house, 200 wide at scale 1."""
    with p.at(x, base, scale):
        height = 22 + 104 * storeys
        p.fill(box(-100, -height, 200, height),
               p.linear([p.shaded(PLASTER, depth, 0.5), p.tone(PLASTER, depth)], -100, 0, 100, -height))
        _plinth(p, 102, 20, depth)
        for storey in range(1, storeys + 1):
            y, top = -22 - 104 * storey, storey == storeys
            p.stroke([f"M{post} {y}v102" for post in (-98, 98)] + [f"M-98 {y + 88}h196"], p.tone(TIMBER, depth), 4)
            eave_shadow = p.vertical([(p.light.deep, 0.55 * (1 - depth)), (p.light.deep, 0)], y, y + 44)
            p.fill(box(-100, y, 200, 44), eave_shadow)
            for slot in (-58, 0, 58):
                if p.rng.random() < 0.85:
                    window(p, slot, y + 34, 36, 44, depth)
            roof(p, y, 132, 56 if top else 20, 92 if top else 100, depth)
        for side in (-1, 1):
            lantern(p, side * 112, -128, 13, depth)


def bridge(p, x, base, scale, depth=0.0):
    """A stone moon bridge, 720 long at scale 1, whose arch and reflection make a circle."""
    def deck(u, lift=0):
        return 360 * u, -26 - 152 * math.cos(u * math.pi / 2) ** 1.7 - lift

    span = [0.999 * (2 * t - 1) for t in steps(40)]
    arch, joint = 122, p.shaded(MASONRY, depth, 0.8)
    wall = polyline([deck(u) for u in span]) + f"L360 2H{arch}A{arch} {arch} 0 0 0 {-arch} 2H-360Z"
    with p.at(x, base, scale):
        p.fill(f"M{-arch} 2A{arch} {arch} 0 0 1 {arch} 2h-4A{arch - 10} {arch - 9} 0 0 0 {16 - arch} 2Z", joint)
        p.fill(wall, p.linear([p.lit(MASONRY, depth, 0.15), p.shaded(MASONRY, depth, 0.62)], 30, -190, 0, 10))
        with p.inside(wall):
            for row in range(10):
                for column in range(-9, 9):
                    p.fill(box(column * 42 + row % 2 * 21, -row * 19 - 19, 40.5, 17.5),
                           p.rng.choice((joint, joint, p.lit(MASONRY, depth))), p.between(0.05, 0.26))
            p.stroke(oval(0, 2, arch + 11), p.lit(MASONRY, depth, 0.1), 24)
            p.stroke([oval(0, 2, arch + 23)] + [polyline([(0, 2), polar(0, 2, -math.pi * t, arch + 23)])
                                                for t in steps(17)], joint, 1.5, 0.55)
        red = p.lit(LACQUER, depth, 0.08)
        p.stroke([polyline([deck(u), deck(u, 22)]) for u in span], p.shaded(LACQUER, depth, 0.3), 2.6)
        p.stroke([polyline([deck(u, lift) for u in span]) for lift in (22, 35)], red, 4.5)
        p.stroke([polyline([deck(u), deck(u, 44)]) for u in span[::4]], red, 7.5)
        p.fill([oval(*deck(u, 50), 5) for u in span[::4]], p.lit(WHITE if p.season.snow else GOLD, depth))
        p.stroke(polyline([deck(u) for u in span]), p.lit(MASONRY, depth, 0.35), 8)


def stone_lantern(p, x, base, scale, depth=0.0):
    stone = p.linear([p.shaded(MASONRY, depth, 0.75), p.tone("#a4aca2", depth)], -40, 0, 40, 0)
    with p.at(x, base, scale):
        p.glow(0, 0, 90, 16, p.light.deep, 0.6)
        p.fill("M-36 0v-12l20-10q6-26 0-52l-22-12v-9h14v-44h48v44h14v9l-22 12q-6 26 0 52l20 10v12z", stone)
        p.glow(0, -116, 130, 130, LAMPLIGHT, 0.55 if p.light.dark else 0.2)
        p.fill([box(-17, -130, 15, 28), box(2, -130, 15, 28)], "#ffe6a4")
        cap = p.lit(WHITE, depth) if p.season.snow else stone
        p.fill("M-62-150q10 16 30 14h64q20 2 30-14q-40 2-54-26h-16q-14 28-54 26z", cap)
        p.fill("M0-200q20 20 0 26q-20-6 0-26z", stone)


def sampan(p, x, base, scale, depth=0.0):
    """A fisherman poling a covered boat."""
    wood, straw = p.shaded(TIMBER, depth), p.lit("#c9a25c", depth, 0.1)
    with p.at(x, base, scale):
        p.fill("M-64-14q0-46 26-46h52q24 0 24 46z", p.vertical([straw, p.shaded("#8a6a3c", depth)], -60, -14))
        p.stroke([f"M{rib}-16q0-38 14-43" for rib in range(-50, 10, 13)], wood, 1.4, 0.6)
        p.fill("M6-14q0-40 14-40t14 40z", LAMPLIGHT if p.light.dark else wood)
        p.fill("M-140-36Q-90-16 0-16T146-40Q120 2 84 2H-90Q-120-4-140-36Z", wood)
        p.stroke("M-140-36Q-90-16 0-16T146-40", straw, 2.4, 0.8)
        p.fill("M76-20l5-30q-6-24 9-34q14 6 12 30l4 32h-9l-5-22l-6 24z", p.shaded("#35506a", depth))
        p.fill("M68-82l22-17l24 15q-22 8-46 2z", straw)
        p.stroke("M96-70l20 6M104-124L130 4M-108-26q-4-50-26-62", wood, 3)
        lantern(p, -134, -88, 10, depth)


def junk(p, x, base, scale, depth=0.0):
    """A sea-going boat under battened red sails."""
    wood = p.shaded(TIMBER, depth)
    with p.at(x, base, scale):
        for mast, size in ((-84, 0.55), (86, 0.66), (0, 1)):
            with p.at(mast, -30, size):
                p.fill("M-30-190L52-244Q98-140 78-16L-44-12Q-26-100-30-190Z",
                       p.linear([p.shaded(LACQUER, depth, 0.3), p.lit("#ee6a3c", depth, 0.2)], -40, 0, 90, -120))
                p.stroke("M0 10V-250M-30-190L52-244M-30-154L72-188M-31-118L82-132M-34-82L84-88M-38-46L82-50", wood, 3)
        p.fill("M-136-66l50 6l6 22Q40-22 146-54Q124 2 84 2H-96Q-126-16-136-66Z", wood)
        p.stroke("M-122-36Q20-4 132-38", p.tone(GOLD, depth), 2.5)


def birds(p, x, y, count=7, depth=0.4):
    for i in range(count):
        with p.at(x + i * 34 + p.between(-16, 16), y + abs(i - 2) * 17 + p.between(-18, 18), p.between(0.5, 0.95),
                  p.between(-20, 15), squash=p.between(0.6, 1.2)):
            p.fill("M0 0Q-9-14-25-9Q-10-7-1 6Q9-7 26-13Q8-15 0 0Z", p.shaded("#1c2c38", depth))


def crane(p, x, base, scale):
    plumage, ink = mix(p.lit(WHITE), WHITE, 0.4), p.shaded("#1c2428")
    with p.at(x, base, scale):
        p.stroke("M-2-72l-3 36l2 37M8-72l9 33l-5 40", ink, 2.4)
        p.fill([blade(-18, -92, 2.3 + k * 0.17, 52, 11) for k in range(4)], ink)
        p.fill("M36-112Q36-72 0-68Q-28-68-48-74Q-24-122 18-124Z",
               p.vertical([plumage, p.tone("#b4c6cc")], -115, -62))
        neck = spline([(22, -108), (38, -128), (29, -156), (34, -180)])
        p.fill(taper(neck, 22, 6), plumage)
        p.fill([taper(neck[13:], 10, 8), "M38-186l30 8l-30 1z"], ink)
        p.fill(oval(35, -182, 7, 5.5), plumage)
        p.fill(oval(37, -186, 4.5, 2.6), "#e0382c")
        p.stroke("M18-106Q4-80-32-82", p.tone("#9ab0b8"), 1.4)


def koi(p, x, y, scale, turn, patches="#f0602c"):
    body = "M62 0C58-18 20-21-6-13Q-40-2-66-14Q-44 10-6 14C20 20 58 18 62 0Z"
    pale = mix(p.lit(WHITE), "#fff6e6", 0.5)
    with p.at(x, y, scale, squash=0.66), p.at(0, 0, turn=turn), p.group('opacity="0.9"'):
        p.glow(-4, 20, 85, 30, p.light.deep, 0.5)
        p.fill([blade(30, -12, -2.2, 32, 15, 0.7), blade(30, 12, 2.2, 32, 15, 0.7), blade(-60, -11, -2.2, 42, 14),
                blade(-60, -11, 3.0, 44, 14)], pale, 0.6)
        p.fill(body, pale)
        with p.inside(body):
            p.fill([oval(44, -2, 12, 10), oval(12, 5, 15, 14), oval(2, -9, 12, 8), oval(-30, -1, 13, 9)], patches)
        p.fill([oval(53, -8, 1.8), oval(53, 8, 1.8)], p.light.deep)


def camel(p, x, base, scale, depth=0.0, ridden=False):
    hide = p.shaded("#5a3226", depth, 0.5)
    with p.at(x, base, scale):
        p.glow(-26, 1, 64, 6, hide, 0.5)
        p.fill("M-36-48Q-38-64-26-68Q-18-86-8-68Q0-66 4-70Q14-86 22-64Q40-52 44-76Q46-88 56-86l12 5q2 6-12 6"
               "Q54-40 24-40Q0-32-30-40Z", hide)
        p.stroke("M-30-46l-6 24l-3 22M-24-44l4 22l-3 22M16-44l-3 22l-5 22M22-44l8 20l2 24", hide, 4.4)
        p.fill("M-12-69h20l1 26h-22z", p.tone(LACQUER, depth))
        if ridden:
            p.fill(["M-10-66q0-28 8-30q9 4 9 30z", oval(-1, -100, 5), "M-14-101l13-10l13 10z"], hide)
