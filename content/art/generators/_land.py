"""Sky, mountains, rocks, water and weather for the landscapes."""

import math

from _brush import TAU, WHITE, blade, box, lerp, mix, noise, oval, polar, polygon, polyline, spline, steps, taper
from _moods import HEIGHT, LAMPLIGHT, SUMMER, WIDTH

STONE = "#77868a"
MOUNTAIN = "#1d5058"
MOUNTAIN_SCRUB = ("#17484c", "#235c54", "#4f9470")
MARGIN = 60


def across(spacing=6):
    """X positions from beyond the left edge to beyond the right one."""
    return range(-MARGIN, WIDTH + MARGIN + 1, spacing)


def sky(p, horizon, sun=None):
    """The sky down to `horizon`, with the sun or the moon at `sun` = (x, y, radius)."""
    zenith, middle, low = p.light.sky
    p.fill(box(-MARGIN, 0, WIDTH + 2 * MARGIN, HEIGHT), p.vertical([zenith, (middle, 1, 0.55), low], 0, horizon))
    if p.light.dark:
        for size, opacity, count in ((1.1, 0.45, 170), (1.7, 0.7, 45), (2.4, 0.9, 10)):
            stars = [oval(p.between(0, WIDTH), horizon * 0.6 * p.rng.random() ** 1.5, size) for _ in range(count)]
            p.fill(stars, p.light.glow, opacity)
    if sun:
        _sun(p, *sun)
    for _ in range(7):
        _cloud_streak(p, p.between(0, WIDTH), horizon * p.between(0.2, 0.8), p.between(260, 520))


def _sun(p, x, y, radius):
    glow = p.light.glow
    p.glow(x, y, radius * 8, radius * 7, glow, 0.3 if p.light.dark else 0.55)
    p.glow(x, y, radius * 2.6, radius * 2.6, glow, 0.75)
    p.fill(oval(x, y, radius), p.vertical([mix(glow, WHITE, 0.75), mix(glow, WHITE, 0.15)], y - radius, y + radius))
    if p.light.dark:
        for dx, dy, size in ((-0.25, -0.25, 0.7), (0.15, -0.45, 0.45), (0.35, -0.1, 0.5), (-0.45, 0.15, 0.5)):
            p.glow(x + dx * radius, y + dy * radius, size * radius, size * radius * 0.85, p.light.haze, 0.12)


def _cloud_streak(p, x, y, width):
    color = mix(p.light.sky[2], p.light.glow, 0.4)
    strength = 0.13 if p.light.dark else 0.3
    p.glow(x, y, width, width * 0.13, color, strength)
    for _ in range(6):
        p.glow(x + p.between(-0.5, 0.5) * width, y + p.between(-0.07, 0.07) * width,
               width * p.between(0.3, 0.7), p.between(5, 15), color, strength)


def cloud(p, x, y, width, height, opacity=0.85):
    """A heap of billows, bright on top and melting away below."""
    top = mix(p.light.haze, p.light.glow, 0.35 if p.light.dark else 0.9)
    under = mix(p.light.haze, top, 0.45)
    for tier in range(3):
        base, rise = y + tier * height * 0.16, height * (1 - tier * 0.24)
        shift, lumps = p.between(-0.15, 0.15) * width, noise(p.rng, 2)
        billows = []
        for t in steps(34):
            crest = rise * math.sin(t * math.pi) ** 1.5 * (0.75 + 0.3 * lumps(t * 8))
            radius = p.between(0.6, 1.4) * (10 + crest * 0.11)
            billows += [oval(x + shift + (t - 0.5) * width, base - (crest - radius) * share, radius * 1.25, radius)
                        for share in steps(9)]
        p.fill(billows, p.vertical([(top, opacity), (under, opacity * 0.8, 0.55), (under, 0)], base - rise, base))


def mist(p, y, height, opacity=0.6):
    color = mix(p.light.haze, p.light.sky[2], 0.55)
    for t in steps(4):
        p.glow(t * WIDTH + p.between(-90, 90), y + p.between(-0.3, 0.3) * height, p.between(330, 520),
               height * p.between(0.7, 1.2), color, opacity * p.between(0.6, 1))


def rays(p, x, y, opacity=0.12, aim=115):
    """Shafts of light from (x, y) around the direction `aim`, in degrees."""
    for _ in range(9):
        angle, spread = math.radians(aim + p.between(-22, 22)), p.between(0.012, 0.04)
        paint = p.linear([(p.light.glow, opacity / 2), (p.light.glow, 0)], x, y, *polar(x, y, angle, 1750))
        for width in (spread, spread * 0.75, spread * 0.5):
            p.fill(polygon([(x, y), polar(x, y, angle - width, 1750), polar(x, y, angle + width, 1750)]), paint)


def ridge(p, y, height, depth, color=MOUNTAIN, wooded=False):
    """A range of rolling hills whose foot dissolves in haze."""
    shape = noise(p.rng, 5, 0.42)
    crest = [(x, y - height * (0.6 + 0.42 * shape(x / 300))) for x in across()]
    paint = p.vertical([p.tone(color, depth), p.tone(color, min(1, depth + 0.35))], y - height, y + 60)
    p.fill(polygon(crest + [(WIDTH + MARGIN, HEIGHT), (-MARGIN, HEIGHT)]), paint)
    if wooded:
        size = lerp(46, 12, depth)
        p.fill([blade(x, top + size * 0.5, -TAU / 4, size * p.between(0.7, 1.5), size * 0.4, 0.1)
                for x, top in crest], paint)


def _scrub(p, spots, size, depth, colors):
    """Bushes clinging to a slope, as specks of three tones."""
    for tier, color in enumerate(p.ramp(colors, depth)):
        p.fill([oval(x + p.rng.gauss(tier * 0.25, 0.9) * size, y + p.rng.gauss(-tier * 0.35, 0.36) * size,
                     size * p.between(0.25, 0.55) * (1 - tier * 0.22), size * 0.33 * (1 - tier * 0.22))
                for x, y in spots for _ in range(9 - tier * 2)], color, 1 - tier * 0.2)


def karst(p, x, base, width, height, depth):
    """A limestone tower with streaked cliffs and wooded ledges."""
    rough, lean = noise(p.rng, 5, 0.55), p.between(-0.12, 0.12)

    def flank(side):
        return [(x + width * (lean * (1 - t) + side * (0.36 * t ** 0.47 + 0.28 * t ** 2.6)
                              * (1 + 0.2 * rough(t * 4 + side * 9))), base - height * (1 - t))
                for t in (s * s for s in steps(46))]

    left, right = flank(-1), flank(1)
    outline = polygon(left[::-1] + right)
    p.fill(outline, p.vertical([p.tone(MOUNTAIN, depth), p.tone(MOUNTAIN, depth + 0.06)], base - height, base))
    with p.inside(outline):
        for share, color, opacity in ((0.34, p.shaded(MOUNTAIN, depth), 0.5), (0.6, p.lit(STONE, depth), 0.26),
                                      (0.82, p.lit(STONE, depth, 0.7), 0.34)):
            seam = [(lerp(a, b, share + 0.17 * rough(y / 80 + share * 50)), y) for (a, y), (b, _) in zip(left, right)]
            p.fill(polygon(seam + (left if share < 0.5 else right)[::-1]), color, opacity * (1.15 - depth))
        for color in (p.shaded(MOUNTAIN, depth, 0.6), p.lit(STONE, depth, 0.3)):
            p.fill([blade(x + p.between(-0.4, 0.4) * width, base - p.between(0.2, 1) * height,
                          TAU / 4 + p.between(-0.07, 0.07), height * p.between(0.06, 0.22), p.between(2, 7))
                    for _ in range(34)], color, 0.26 * (1 - depth))
    if depth < 0.7:
        ledges = [(lerp(a, b, p.rng.random()) + run * width * 0.02, y + 10 + abs(run) * 3)
                  for (a, y), (b, _) in zip(left[8::3], right[8::3]) for run in range(-2, 3)]
        edges = [(lerp(ex, x, 0.06), ey + 5) for ex, ey in left[:36] + right[:36] if p.rng.random() < 0.7]
        _scrub(p, ledges + edges, width * 0.021, depth, p.season.leaf if p.season.snow else MOUNTAIN_SCRUB)
    haze = mix(p.light.haze, p.light.sky[2], 0.3)
    p.fill(outline, p.vertical([(haze, 0), (haze, 0.22), (haze, 0.45 + depth * 0.6)], base - height * 0.7, base))


def karst_range(p, base, height, depth, count=6):
    for i in p.rng.sample(range(count), count):
        karst(p, (i + p.between(0.1, 0.9)) * WIDTH / count, base, height * p.between(0.6, 0.85),
              height * p.between(0.55, 1), depth + p.between(-0.03, 0.03))


def snow_peak(p, x, base, width, height, depth):
    """A jagged summit with a sunlit face, a shaded one and bare rock showing through."""
    rough = noise(p.rng, 5, 0.56)

    def spur(start, reach, phase):
        (sx, sy), fall = start, base - start[1]
        return [(sx + reach * t ** 1.15 + rough(t * 5 + phase) * width * 0.045 * min(1, t * 6), sy + fall * t)
                for t in steps(48)]

    summit = (x, base - height)
    left, right, spine = spur(summit, -width / 2, 0), spur(summit, width / 2, 20), spur(summit, width * 0.05, 40)
    outline = polygon(left[::-1] + right)
    shade, sunlit = p.tone("#7f9cc9", depth), p.lit(WHITE, depth * 0.7, 0.5)
    p.fill(outline, sunlit)
    with p.inside(outline):
        p.fill(polygon(spine + left[::-1]), shade)
        for edge, drift, color in ((right, -1, shade), (left, 1, mix(shade, sunlit, 0.35))):
            for i in range(5, 40, 5):
                phase, length = p.between(0, 99), p.rng.randint(16, 30)
                upper = spur(edge[i], drift * width * 0.16, phase)[:length]
                lower = spur(edge[i], drift * width * 0.02, phase + 7)[:length * 2 // 3]
                p.fill(polygon(upper + lower[::-1]), color, 0.7)
        crags = [spur(p.rng.choice(spine[4:] + left[4:30]), p.between(-0.3, 0.05) * width, p.between(0, 99))
                 for _ in range(34)]
        p.fill([taper(crag[:p.rng.randint(5, 14)], width * 0.014, 0) for crag in crags], p.tone("#3b4f78", depth), 0.6)
    p.fill(outline, p.vertical([(p.light.haze, 0), (p.light.haze, 1)], base - height * 0.6, base))


def rock(p, x, base, width, height, depth=0.0, color=STONE):
    """A faceted boulder with moss or snow on top."""
    corners = [(x - math.cos(t * math.pi) * width * p.between(0.44, 0.54),
                base - abs(math.sin(t * math.pi)) ** 0.6 * height * p.between(0.82, 1.05)) for t in steps(6)]
    outline = polygon(spline(corners, 3) + [(x + width * 0.3, base + 4), (x - width * 0.3, base + 4)])
    p.fill(outline, p.linear([p.tone(color, depth), p.shaded(color, depth, 0.8)],
                             x + width * 0.15, base - height, x - width * 0.05, base))
    knot = (x + p.between(-0.1, 0.15) * width, base - height * p.between(0.45, 0.65))
    with p.inside(outline):
        p.fill(polygon([*corners[:3], knot, (x - width * 0.08, base + 4)]), p.shaded(color, depth, 0.8), 0.4)
        p.fill(polygon([knot, corners[2], (x + width, base - height * 2), corners[5]]), p.lit(color, depth), 0.45)
        cap = [oval(cx + p.between(-0.1, 0.1) * width, cy + p.between(-0.05, 0.1) * height,
                    width * p.between(0.03, 0.1), min(width, height) * 0.05) for cx, cy in corners[2:5] * 9]
        p.fill(cap, p.tone(p.season.ground[2 if p.season.snow else 1], depth), 0.85)


def islet(p, x, waterline, width, height):
    """A boulder standing in water, with rings spreading from it."""
    p.glow(x, waterline + height * 0.12, width * 0.75, height * 0.5, p.light.deep, 0.7)
    for spread in (0.56, 0.68, 0.82):
        p.stroke(oval(x, waterline, width * spread, width * (spread - 0.42) * 0.3), p.light.sky[2], 2, 0.5 - spread / 2)
    rock(p, x, waterline, width, height)
    rock(p, x + width * 0.36, waterline + 10, width * 0.36, height * 0.42)
    rock(p, x - width * 0.3, waterline + 12, width * 0.3, height * 0.3)


def cliff(p, edge, outer, depth):
    """A rock wall between the line `edge`, top to bottom, and the x position `outer`."""
    rough = noise(p.rng, 4, 0.6)
    line = [(x + 20 * rough(y / 70), y) for x, y in spline(edge, 16)]
    top, bottom = line[0][1], line[-1][1]
    outline = polygon(line + [(outer, bottom), (outer, top)])
    p.fill(outline, p.vertical([p.tone("#55696c", depth), p.shaded("#3c5458", depth)], top, bottom))
    with p.inside(outline):
        for x, y in line * 2:
            x, width, fall = lerp(x, outer, p.rng.random() ** 1.4), p.between(24, 70), p.between(90, 280)
            color = p.lit(STONE, depth, 0.2) if p.rng.random() < 0.45 else p.shaded(MOUNTAIN, depth, 0.85)
            slab = [(x - width / 2, y + p.between(0, 26)), (x, y - 8), (x + width / 2, y + p.between(0, 26)),
                    (x + width * 0.4, y + fall), (x - width * 0.4, y + fall)]
            p.fill(polygon(slab), p.vertical([(color, 0.55), (color, 0)], y, y + fall))
    _scrub(p, [(lerp(x, outer, p.rng.random() ** 2), y) for x, y in line[::2]], 17, depth, p.season.leaf)


def ground(p, crest, depth=0.0, bottom=HEIGHT):
    """A grassy or snowy bank below the line `crest`."""
    line = spline(crest, 14)
    shade, middle, light = p.ramp(p.season.ground, depth)
    top = min(y for _, y in line)
    p.fill(polygon(line + [(line[-1][0], bottom), (line[0][0], bottom)]),
           p.vertical([mix(middle, light, 0.45), (middle, 1, 0.2), shade], top, min(bottom, top + 520)))
    for x, y in line[::3]:
        p.glow(x, y + p.between(60, 460), p.between(120, 260), p.between(14, 34), p.rng.choice((light, shade)), 0.3)
    if p.season.snow:
        return
    size = lerp(26, 6, min(1, depth * 2))
    for color, sink in ((light, 30), (middle, 110), (middle, 620), (shade, 420)):
        spots = [(x + p.between(-14, 14), y + 5 + sink * p.rng.random() ** 1.5) for x, y in line * 7]
        p.fill([blade(x, y, -TAU / 4 + p.between(-0.5, 0.5), size * p.between(0.5, 1.2), size * 0.11)
                for x, y in spots if y < bottom], color, 0.55)


def water(p, top, tint="#1c8a86"):
    """Still water from `top` to the bottom edge: the sky's colours, deepening towards the viewer."""
    _, middle, low = p.light.sky
    body = p.tone(tint)
    stops = [mix(low, p.light.haze, 0.45), (mix(middle, body, 0.45), 1, 0.38), mix(p.light.deep, body, 0.22)]
    p.fill(box(-MARGIN, top, WIDTH + 2 * MARGIN, HEIGHT - top), p.vertical(stops, top, HEIGHT))


def ripples(p, top, sun_x=None, bottom=HEIGHT):
    """Glints on the water, gathering in a path below the sun."""
    def glint(x, t, length):
        length *= p.between(0.3, 1) * (0.35 + t)
        return blade(x - length / 2, lerp(top, bottom, t), 0, length, 1.2 + 3 * t)

    p.fill([glint(p.between(0, WIDTH), p.rng.random() ** 1.7, 190) for _ in range(90)], p.light.sky[2], 0.2)
    if sun_x is not None:
        p.glow(sun_x, lerp(top, bottom, 0.2), 170, (bottom - top) * 0.3, p.light.glow, 0.25)
        spots = [p.rng.random() ** 1.8 * 0.62 for _ in range(120)]
        p.fill([glint(p.rng.gauss(sun_x, 26 + 90 * t), t, 120) for t in spots],
               p.vertical([(p.light.glow, 0.85), (p.light.glow, 0)], top, lerp(top, bottom, 0.7)))


def falling_water(p, x, top, bottom, width, depth=0.0):
    foam, body = p.lit(WHITE, depth * 0.5, 0.3), p.tone("#8fcfd6", depth)
    sides = [[(x + side * width * (0.4 + 0.16 * t ** 0.6), lerp(top, bottom, t)) for t in steps(10)]
             for side in (-1, 1)]
    p.fill(polygon(sides[0] + sides[1][::-1]), p.vertical([body, mix(body, foam, 0.4), foam], top, bottom))
    for color, opacity in ((p.tone("#3f8fa4", depth), 0.25), (foam, 0.55), (foam, 0.8)):
        starts = [max(0, p.between(-0.25, 0.8)) for _ in range(int(width / 4))]
        p.fill([blade(x + p.between(-1, 1) * width * (0.4 + 0.17 * t), lerp(top, bottom, t), TAU / 4,
                      (bottom - top) * p.between(0.15, min(0.5, 1 - t)), p.between(2, 7)) for t in starts],
               color, opacity)
    for _ in range(8):
        p.glow(x + p.between(-0.7, 0.7) * width, bottom - p.between(0, 26), width * 0.6, width * 0.32, foam, 0.6)


def dune(p, x, top, width, depth):
    """A sand ridge whose winding crest parts sun from shade."""
    fall = width * 0.24
    left = spline([(x - width * 1.6, top + fall * 1.5), (x - width * 0.6, top + fall * 0.85),
                   (x - width * 0.2, top + fall * 0.26), (x, top)], 12)
    right = spline([(x, top), (x + width * 0.22, top + fall * 0.2), (x + width * 0.7, top + fall * 0.8),
                    (x + width * 1.7, top + fall * 1.3)], 12)
    outline = polygon(left + right + [(right[-1][0], HEIGHT), (left[0][0], HEIGHT)])
    p.fill(outline, p.vertical([p.lit("#f2b868", depth, 0.3), p.lit("#dc9250", depth, 0.1)], top, top + fall * 2.2))
    crest = spline([(x, top), (x + width * 0.01, top + fall * 0.3), (x - width * 0.12, top + fall * 0.75),
                    (x + width * p.between(0.02, 0.16), top + fall * 1.4), (x - width * 0.3, top + fall * 2.6)], 12)
    with p.inside(outline):
        wave = noise(p.rng, 2)
        lines = [polyline([(px, top + fall * 2.6 * t + (px - x) * 0.16 + wave(px / 80 + t * 7) * width * 0.012)
                           for px in across(14)]) for t in steps(44)]
        p.stroke(lines, p.shaded("#b56a3c", depth), width / 420, 0.13)
        shade = p.shaded("#a8583e", depth, 0.42)
        p.fill(polygon(left + crest + [(left[0][0], crest[-1][1])]),
               p.vertical([(shade, 0.95), (shade, 0.8), (shade, 0)], top, crest[-1][1]))
    p.fill(taper(crest[:36], 3, 0), p.light.glow, 0.5)


def weather(p):
    """What drifts in the air: snow, petals, leaves or fireflies."""
    def spots(count, top=0):
        return [(p.between(0, WIDTH), p.between(top, HEIGHT)) for _ in range(count)]

    if p.season.snow:
        p.fill([oval(x, y, p.between(1.2, 3.6)) for x, y in spots(320)], WHITE, 0.7)
        for x, y in spots(24):
            p.glow(x, y, 12, 12, WHITE, 0.75)
        return
    if p.season is not SUMMER:
        for color in p.season.accent[1:]:
            p.fill([blade(x, y, p.between(0, TAU), p.between(11, 21), 8, 0.65) for x, y in spots(18, 200)],
                   p.lit(color), 0.8)
    if p.light.dark:
        for x, y in spots(30, 1000):
            p.glow(x, y, 17, 17, LAMPLIGHT, 0.4)
            p.fill(oval(x, y, p.between(1.4, 2.6)), "#fff6c8")


def vignette(p):
    """Darkens the top and the bottom, where the interface sits."""
    deep = p.light.deep
    p.fill(box(0, 0, WIDTH, HEIGHT),
           p.vertical([(deep, 0.14), (deep, 0, 0.15), (deep, 0, 0.74), (deep, 0.3)], 0, HEIGHT))
