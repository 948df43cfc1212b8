"""Trees, bamboo and water plants for the landscapes."""

import math

from _brush import TAU, WHITE, blade, lerp, mix, noise, oval, polar, polygon, polyline, spline, steps, taper
from _moods import EVERGREEN

BARK = "#46322c"
BAMBOO = ("#14503a", "#3f9450", "#b4d872")
LOTUS_LEAF = ("#0f4a3e", "#2a8560", "#86c47c")
UP, DOWN = -TAU / 4, TAU / 4


def foliage(p, clumps, colors, depth, leaf):
    """Masses of leaves, each clump (x, y, radius) dark below and bright towards the light."""
    shade, middle, light = p.ramp(colors, depth)
    if colors is p.season.accent:  # Blossom would turn grey under a coloured light.
        middle, light = mix(middle, colors[1], 0.35 * (1 - depth)), mix(light, colors[2], 0.45 * (1 - depth))
    p.fill([oval(x, y + r * 0.08, r * 0.8, r * 0.5) for x, y, r in clumps], shade)
    tiers = ((shade, 1.0, 0.0), (mix(shade, middle, 0.55), 0.92, 0.12), (middle, 0.8, 0.24), (light, 0.55, 0.42))
    for color, spread, lift in tiers:
        leaves = []
        for x, y, radius in clumps:
            for _ in range(int(4.2 * (radius * spread / leaf) ** 2) + 3):
                dx, dy = polar(0, 0, p.between(0, TAU), radius * spread * math.sqrt(p.rng.random()))
                leaves.append(blade(x + dx + radius * lift * 0.4, y + dy * 0.62 - radius * lift * 0.8,
                                    p.between(0, TAU), leaf * p.between(0.7, 1.2), leaf * 0.55))
        p.fill(leaves, color)


def shrubs(p, left, right, base, size, depth, colors=None):
    """A row of bushes or distant treetops, now and then in the season's accent colour."""
    count = max(1, int((right - left) / size * 0.8))
    for t in p.rng.sample(steps(count), count + 1):
        x, radius = lerp(left, right, t), size * p.between(0.65, 1.15)
        clumps = [(x + dx * radius, base - dy * radius, radius * share)
                  for dx, dy, share in ((0, 0.95, 0.7), (-0.5, 0.35, 0.7), (0.5, 0.3, 0.7))]
        accent = p.rng.random() < 0.25 and not p.season.snow
        foliage(p, clumps, colors or (p.season.accent if accent else p.season.leaf), depth, 5 + size * 0.1)


def _grow(p, start, angle, length, width, levels, limbs, tips):
    """Adds a crooked limb and its offshoots to `limbs`, and the places that bear leaves to `tips`."""
    joints = [start]
    for _ in range(4):
        joints.append(polar(*joints[-1], angle + p.between(-0.42, 0.42), length / 4))
    limbs.append((spline(joints, 4), width, width * (0.5 if levels else 0.2)))
    if levels <= 1:
        tips += joints[2::2]
    if levels:
        side = p.rng.choice((-1, 1))
        for joint, turn, share in ((4, 0.25, 0.72), (3, -0.7, 0.62), (2, 0.85, 0.56)):
            _grow(p, joints[joint], angle + side * turn, length * share, width * 0.5, levels - 1, limbs, tips)


def _wood(p, limbs, depth):
    p.fill([taper(*limb) for limb in limbs], p.shaded(BARK, depth, 0.35))
    edge = p.lit(WHITE, depth) if p.season.snow else p.lit(BARK, depth, 0.22)
    p.fill([taper([(x + start * 0.14, y - start * 0.2) for x, y in line], start * 0.34, end * 0.3)
            for line, start, end in limbs], edge, 0.85)


def tree(p, x, base, height, depth=0.0, colors=None, lean=0.0):
    """A spreading broad-leaved tree."""
    limbs, tips = [], []
    _grow(p, (x, base), UP + lean, height * 0.48, height * 0.065, 3, limbs, tips)
    colors = colors or (p.season.leaf if p.season.snow else p.season.accent)
    clumps = [(tx, ty, height * p.between(0.06, 0.11)) for tx, ty in tips if ty < base - height * 0.25]
    foliage(p, clumps[::2], colors, depth + 0.05, 5 + height * 0.012)
    _wood(p, limbs, depth)
    foliage(p, clumps[1::3], colors, depth, 5 + height * 0.012)


def bough(p, x, y, degrees, length):
    """A branch reaching into the picture, near enough to show single blossoms or maple leaves."""
    limbs, tips = [], []
    _grow(p, (x, y), math.radians(degrees), length * 0.5, length * 0.05, 3, limbs, tips)
    shade, middle, light = p.season.accent
    tiers = (p.tone(shade, 0.1), mix(p.tone(middle), middle, 0.55), mix(p.lit(light), light, 0.7))
    for tier, color in enumerate(tiers):
        if tier == 1:
            _wood(p, limbs, 0)
        spots = [(p.rng.gauss(tx, 17), p.rng.gauss(ty, 15), p.between(0.7, 1.2), p.between(0, TAU))
                 for tx, ty in tips * 2 if p.rng.random() < (0.25 if p.season.snow else 0.7 - tier * 0.12)]
        if p.season.blossoms:
            p.fill([oval(*polar(sx, sy, turn + TAU * t, 8 * size), 6.2 * size)
                    for sx, sy, size, turn in spots for t in steps(5)[1:]], color)
            p.fill([oval(sx, sy, 4.2 * size) for sx, sy, size, _ in spots], mix(color, shade, 0.7))
            p.fill([oval(sx, sy, 1.8 * size) for sx, sy, size, _ in spots], "#ffe9a0", 0.4 * tier)
        else:
            p.fill([blade(sx, sy, DOWN + math.sin(turn) + lobe * 0.62, (30 - 4.5 * abs(lobe)) * size, 7 * size)
                    for sx, sy, size, turn in spots for lobe in range(-3, 4)], color)


def _pine_pad(p, x, y, radius, depth):
    """A flat cushion of needle fans."""
    shade, middle, light = p.ramp(EVERGREEN, depth)
    needle = 7 + radius * 0.13
    p.fill([oval(x + (t - 0.5) * radius * 1.4, y - math.sin(t * math.pi) * radius * 0.12, radius * 0.3, radius * 0.15)
            for t in steps(5)], shade)
    for tier, color in enumerate((shade, middle, p.lit(WHITE, depth) if p.season.snow else light)):
        fans = []
        for _ in range(24 - tier * 5):
            u = p.between(-1, 1)
            rise = (1 - u * u) * radius * (0.11 * tier + p.between(-0.08, 0.12))
            fans += [blade(x + u * radius * 0.9, y - rise, UP + k * 0.36 + u * 0.4, needle, needle * 0.13)
                     for k in range(-3, 4)]
        p.fill(fans, color)


def pine(p, x, base, height, depth=0.0, lean=0.3):
    """A wind-bent pine with level pads of needles."""
    trunk = spline([(x + height * (lean * t + sway), base - height * t * 0.92)
                    for t, sway in zip(steps(4), (0, 0.05, -0.05, 0.05, 0))], 8)
    limbs, pads = [(trunk, height * 0.075, height * 0.015)], [(*trunk[-1], height * 0.19)]
    for i, joint in enumerate(range(14, 31, 3)):
        (jx, jy), side = trunk[joint], 1 if i % 2 else -1
        reach = side * height * (0.4 - i * 0.042) * p.between(0.8, 1.1) * (1 + side * lean)
        arm = [(jx, jy), (jx + reach * 0.35, jy + height * 0.025), (jx + reach * 0.7, jy), (jx + reach, jy - 6)]
        limbs.append((spline(arm, 4), height * 0.028, height * 0.008))
        pads += [(jx + reach, jy - height * 0.02, height * 0.15), (jx + reach * 0.5, jy - height * 0.04, height * 0.1)]
    _wood(p, limbs, depth)
    for pad in pads:
        _pine_pad(p, *pad, depth)


def fir(p, x, base, height, depth=0.0):
    shade, middle, light = p.ramp(EVERGREEN, depth)
    p.fill(taper([(x, base), (x, base - height)], height * 0.04, 1), p.shaded(BARK, depth))
    top = p.lit(WHITE, depth, 0.1) if p.season.snow else mix(middle, light, 0.3)
    for t in steps(11)[::-1]:
        y, reach = base - height * (1 - t * 0.76), height * (0.06 + 0.24 * t)
        for color, share, girth in ((shade, 1, 0.2), (top, 0.74, 0.11)):
            p.fill([blade(x, y, DOWN + k * 0.3 * (0.5 + t * 0.5) + p.between(-0.1, 0.1),
                          reach * share * p.between(0.8, 1.1), reach * girth, 0.7) for k in range(-3, 4)], color)


def willow_strands(p, anchors, length, depth=0.0, leaf=26):
    """Curtains of willow hanging from `anchors`, each (x, y, share of the full length)."""
    for color in p.ramp(p.season.leaf, depth):
        stems, leaves = [], []
        for x, y, share in anchors:
            x, fall = x + p.between(-1, 1) * leaf, length * share * p.between(0.55, 1)
            line = [(x - fall * 0.08 * t * t, y + fall * t) for t in steps(max(2, int(fall / leaf * 2.2)))]
            stems.append(polyline(line))
            leaves += [blade(lx, ly, DOWN + (-1) ** i * p.between(0.15, 0.6), leaf * p.between(0.7, 1.2), leaf * 0.19)
                       for i, (lx, ly) in enumerate(line)]
        p.stroke(stems, color, leaf * 0.05)
        p.fill(leaves, color)


def willow(p, x, base, height, depth=0.0):
    fork = (x + height * 0.04, base - height * 0.45)
    limbs = [(spline([(x, base), (x - height * 0.03, base - height * 0.22), fork]), height * 0.08, height * 0.045)]
    anchors = []
    for reach, rise in ((-0.42, 0.78), (-0.24, 0.95), (0.03, 1.0), (0.26, 0.93), (0.44, 0.74)):
        arm = spline([fork, (x + height * reach * 0.45, base - height * rise * 0.92),
                      (x + height * reach * 0.8, base - height * rise), (x + height * reach * 1.1,
                                                                         base - height * rise * 0.92)], 4)
        limbs.append((arm, height * 0.035, 1))
        anchors += [(ax, ay - 8, p.between(0.5, 1)) for ax, ay in arm[4:]]
    _wood(p, limbs, depth)
    willow_strands(p, anchors, height * 0.66, depth, 7 + height * 0.018)


def bamboo_sprays(p, spots, size, depth):
    """Hanging fans of bamboo leaves."""
    for tier, color in enumerate(p.ramp(p.season.leaf if p.season.snow else BAMBOO, depth)):
        leaves = []
        for x, y in spots:
            if p.rng.random() < 0.9 - tier * 0.25:
                x, y, aim = p.rng.gauss(x, size * 0.6), p.rng.gauss(y, size * 0.4), DOWN + p.between(-1.2, 1.2)
                leaves += [blade(*polar(x, y, aim, size * (0.2 - 0.09 * abs(k))), aim + k * p.between(0.35, 0.5),
                                 size * p.between(0.7, 1.15), size * 0.15, 0.35) for k in range(-2, 3)]
        p.fill(leaves, color)


def bamboo(p, x, base, width, depth, height=2100):
    """A jointed cane with leaves on its upper part."""
    shade, middle, light = p.ramp(BAMBOO, depth)
    paint = p.linear([shade, middle, (light, 1, 0.78), middle], -width / 2, 0, width / 2, 0)
    joint = 70 + width * p.between(3.4, 4.2)
    nodes = [-joint * (i + 0.4) for i in range(int(height / joint))]
    with p.at(x, base, turn=p.between(-3.5, 3.5)):
        p.fill(taper([(0, 0), (0, -height)], width, width * 0.7), paint)
        for offset, color in ((0, shade), (-width * 0.09, light)):
            rings = [(y + offset, width * (0.52 + 0.15 * y / height)) for y in nodes]
            p.stroke([f"M{-half:.1f} {y:.1f}q{half:.1f} {half * 0.36:.1f} {2 * half:.1f} 0" for y, half in rings],
                     color, 1 + width * 0.07)
        size = 26 + width * 1.25
        twigs = [((0, y), (p.rng.choice((-1, 1)) * size * p.between(0.9, 2), y - size * 0.7))
                 for y in nodes if -y > min(height, base) * 0.52]
        p.fill([taper(twig, 1 + width * 0.08, 1) for twig in twigs], shade)
        bamboo_sprays(p, [tip for _, tip in twigs] * 2, size, depth)


def reeds(p, x, base, height, count=26, colors=None):
    for tier, color in enumerate(p.ramp(colors or p.season.ground, 0)):
        stalks = []
        for _ in range(count - tier * count // 3):
            root, tall, bend = p.rng.gauss(x, height * 0.12), height * p.between(0.45, 1), p.between(-0.4, 0.4)
            stalks.append(taper([(root + tall * bend * t ** 2.4, base - tall * t) for t in steps(8)], height * 0.03, 0))
        p.fill(stalks, mix(color, p.light.deep, 0.3))


def lotus_leaf(p, x, y, radius, depth=0.0, squash=0.36, turn=0.0):
    shade, middle, light = p.ramp(LOTUS_LEAF, depth)
    wave = noise(p.rng, 1)
    rim = [polar(0, 0, TAU * t, radius * (1 + 0.07 * wave(t * 14) * math.sin(t * math.pi))) for t in steps(42)]
    with p.at(x, y, turn=turn, squash=squash):
        p.fill(polygon([(rx, ry + radius * 0.13) for rx, ry in rim]), mix(shade, p.light.deep, 0.5), 0.75)
        p.fill(polygon(rim), p.linear([shade, middle, mix(middle, light, p.between(0.3, 0.8))],
                                      -radius, radius, radius * 0.7, -radius))
        p.glow(0, 0, radius * 0.7, radius * 0.7, shade, 0.55)
        p.fill([taper([(0, 0), point], radius * 0.032, 0.4) for point in rim[1::3]], light, 0.42)
        p.stroke(polygon(rim), light, 1 + radius * 0.012, 0.45)
        p.fill(oval(0, 0, radius * 0.06), light, 0.8)


def lotus_flower(p, x, y, size, bud=False):
    tip, heart = mix(p.tone("#ee5f94"), "#ee6f9a", 0.6), mix(p.lit("#fff2ee"), "#fff2ee", 0.6)
    back = [(-34, 0.95), (34, 0.95), (0, 1.02), (-88, 0.95), (88, 0.95), (-62, 1), (62, 1)]
    front = [(-42, 0.85), (42, 0.85), (-17, 0.74), (17, 0.74), (0, 0.55)]
    with p.at(x, y, size / 100, p.between(-9, 9)):
        p.glow(0, -40, 170, 140, tip, 0.2)
        for i, (turn, length) in enumerate([(-9, 0.9), (9, 0.9), (0, 0.95)] if bud else back + front):
            if i == len(back):
                p.glow(0, -62, 46, 30, "#ffd45c", 1)
            shape = "M0 4C-38-16-32-68 0-100C32-68 38-16 0 4Z"
            with p.at(0, 0, length, turn):
                p.fill(shape, p.vertical([tip, mix(tip, heart, 0.6 if i < len(back) else 0.8), heart], -100, 0))
                p.stroke(shape + "M0-10V-84M-4-10Q-19-44-7-80M4-10Q19-44 7-80", tip, 1.1, 0.4)


def lily_patch(p, x, y, spread, size, count, flowers=2):
    """Floating leaves with a few blooms among them; nothing grows in winter."""
    if p.season.snow:
        return
    spots = []
    for _ in range(count * 6):
        sx, sy = p.rng.gauss(x, spread / 2), p.rng.gauss(y, spread / 6)
        if len(spots) < count and all(math.hypot(sx - ox, (sy - oy) * 2.6) > size * 1.3 for oy, ox in spots):
            spots.append((sy, sx))
    for sy, sx in sorted(spots):
        lotus_leaf(p, sx, sy, size * p.between(0.6, 1.1))
    for sy, sx in sorted(spots[:flowers]):
        lotus_flower(p, sx + size * 0.4, sy - size * 0.05, size * 0.85)
