"""The landscape compositions. Each paints a whole picture, back to front, in the canvas's light and season.

The interest lies in the middle third: the logo covers the upper one and buttons the lower one.
"""

import math

import _buildings as build
import _flora as flora
import _land as land
from _brush import TAU, WHITE, blade, box, lerp, mix, noise, oval, polar, polygon, polyline, spline, steps, taper
from _moods import AUTUMN, HEIGHT, LAMPLIGHT, SUNSET, WIDTH


def _shore(p, left, right, base, size, depth=0.0):
    """Boulders along a waterline."""
    count = max(1, int((right - left) / size * 1.5))
    for t in p.rng.sample(steps(count), count + 1):
        land.rock(p, lerp(left, right, t), base, size * p.between(0.8, 1.5), size * p.between(0.35, 0.8), depth)


def _far_bank(p, waterline, height):
    """Misty peaks over a line of trees."""
    land.karst_range(p, waterline, height, 0.8, 7)
    land.karst_range(p, waterline, height * 0.72, 0.6, 5)
    land.mist(p, waterline - 50, 80)
    flora.shrubs(p, -40, WIDTH + 40, waterline + 4, 34, 0.45)


def garden(p):
    """A pavilion and a moon bridge on a koi pond below limestone peaks."""
    land.sky(p, 1080, (620, 790, 112))
    land.water(p, 1150)
    with p.reflected(1150, 200):
        land.ridge(p, 1060, 170, 0.9)
        land.karst(p, 720, 1150, 380, 300, 0.76)
        for x, width, height, depth in ((340, 330, 480, 0.6), (870, 330, 470, 0.58), (1050, 420, 660, 0.36),
                                        (100, 460, 700, 0.34)):
            land.karst(p, x, 1150, width, height, depth)
        build.pagoda(p, 545, 1140, 0.46, 0.4)
        land.mist(p, 1090, 80, 0.7)
        flora.shrubs(p, -40, WIDTH + 40, 1156, 40, 0.42, p.season.leaf)
    build.birds(p, 600, 720, 5)
    with p.reflected(1270, 480, 0.7):
        flora.willow(p, 1020, 1240, 420, 0.2)
        flora.tree(p, 70, 1230, 470, 0.1, lean=0.1)
        build.bridge(p, 700, 1270, 0.86, 0.06)
        flora.shrubs(p, -30, 420, 1250, 52, 0.08, p.season.leaf)
        build.pavilion(p, 262, 1250, 1.08)
        flora.shrubs(p, 990, 1100, 1256, 54, 0.04)
        _shore(p, -20, 430, 1270, 56)
        _shore(p, 960, 1100, 1270, 60)
    land.ripples(p, 1275, 680)
    build.koi(p, 500, 1600, 1.15, -24)
    build.koi(p, 660, 1690, 1.0, 196, "#eeb03c")
    flora.lily_patch(p, 900, 1500, 210, 46, 9)
    flora.lily_patch(p, 900, 1830, 340, 98, 9)
    flora.reeds(p, 30, 1720, 330)
    flora.lily_patch(p, 260, 1890, 240, 80, 6, 1)
    land.islet(p, 120, 1760, 340, 130)
    build.stone_lantern(p, 125, 1664, 1.1)
    flora.bough(p, -70, 60, 16, 430)
    flora.bough(p, 1150, 50, 158, 370)


def karst_river(p):
    """A fisherman on a broad river between limestone towers."""
    land.sky(p, 1100, (620, 640, 70))
    land.water(p, 1190)
    with p.reflected(1190, 700, 0.8):
        land.karst_range(p, 1190, 520, 0.82, 7)
        land.karst_range(p, 1190, 430, 0.64, 5)
        land.mist(p, 1120, 80)
        for x, width, height, depth in ((320, 340, 600, 0.46), (850, 350, 640, 0.42), (1060, 430, 800, 0.24),
                                        (70, 480, 920, 0.2)):
            land.karst(p, x, 1190, width * p.between(0.9, 1.1), height * p.between(0.88, 1.05), depth)
        land.mist(p, 1150, 50, 0.5)
        flora.shrubs(p, -40, 350, 1194, 48, 0.2)
        flora.shrubs(p, 800, 1120, 1194, 44, 0.24)
        build.house(p, 230, 1190, 0.36, 0.22, 1)
    build.birds(p, 440, 520)
    land.ripples(p, 1195, 620)
    with p.reflected(1400, 170):
        build.sampan(p, 560, 1400, 1.15)
    flora.reeds(p, 990, 1900, 440, 36)
    _shore(p, 760, 1100, 1930, 190)
    flora.reeds(p, 60, 1940, 330)
    flora.bamboo_sprays(p, [(1110 - 420 * t, p.between(-40, 330 * (1 - t))) for t in steps(40)], 92, 0)


def _stepping_stones(p, route, near, depth=0.2):
    """Flagstones along `route`, from far to near, growing to `near` wide."""
    line = spline(route, 40)
    top, bottom = line[0][1], line[-1][1]
    corners = ((-1, -0.5), (-0.7, -1), (0.7, -1), (1, -0.5), (1, 0.5), (0.7, 1), (-0.7, 1), (-1, 0.5))
    y, row = top + 8, 0
    while y < HEIGHT:
        t = (y - top) / (bottom - top)
        middle = min(line, key=lambda point: abs(point[1] - y))[0]
        width, count, far = near * lerp(0.3, 1, t), 2 + row % 2, depth * (1 - t)
        for i in range(count):
            x, half = middle + width * ((i + 0.5) / count - 0.5), width / count / 2
            slab = [(x + u * half * p.between(0.88, 0.98), y + v * width * p.between(0.052, 0.066)) for u, v in corners]
            face = mix(land.STONE, build.MASONRY, p.between(0.2, 0.9))
            p.fill(polygon([(sx, sy + width * 0.022) for sx, sy in slab]), p.shaded(land.STONE, far, 0.7))
            p.fill(polygon(slab), p.linear([p.tone(face, far), p.lit(face, far, 0.15)], x - half, y, x + half, y))
        y, row = y + width * 0.165, row + 1


def bamboo_grove(p):
    """A stone path through tall bamboo, towards a pavilion in the light."""
    land.sky(p, 1000)
    p.glow(600, 900, 700, 900, p.light.glow, 0.35 if p.light.dark else 0.7)
    for count, width, depth, gap in ((26, 9, 0.82, 30), (16, 15, 0.6, 130)):
        for t in steps(count):
            x = t * WIDTH + p.between(-20, 20)
            if abs(x - 570) > gap:
                flora.bamboo(p, x, 1290, width, depth, 1400)
        land.mist(p, 1200, 150)
    land.ground(p, [(-40, 1250), (300, 1262), (600, 1255), (1120, 1245)], 0.25)
    build.pavilion(p, 570, 1275, 0.74, 0.25)
    flora.shrubs(p, -30, 400, 1300, 46, 0.28, p.season.leaf)
    flora.shrubs(p, 740, 1110, 1300, 46, 0.28, p.season.leaf)
    p.glow(580, 1430, 380, 170, p.light.glow, 0.25)
    _stepping_stones(p, [(570, 1295), (610, 1420), (490, 1620), (570, 1900)], 400, 0.3)
    for base, width, depth, xs in ((1400, 24, 0.32, (40, 150, 270, 350, 800, 900, 1020)),
                                   (1600, 38, 0.12, (100, 215, 870, 985))):
        for x in xs:
            flora.bamboo(p, x, base + p.between(-30, 30), width, depth)
        flora.shrubs(p, -30, xs[len(xs) // 2 - 1] + 30, base + 45, width * 1.7, depth, p.season.leaf)
        flora.shrubs(p, 830, 1110, base + 45, width * 1.7, depth, p.season.leaf)
    land.rays(p, 900, -200, 0.13, 108)
    build.stone_lantern(p, 760, 1640, 1.1)
    for x in (20, 1050):
        flora.bamboo(p, x, 1960, 60, 0)
        flora.reeds(p, x, 1950, 300)


def lotus_pond(p):
    """Tall lotus flowers close by, under a curtain of willow."""
    land.sky(p, 860, (700, 560, 76))
    land.water(p, 930)
    with p.reflected(930):
        land.ridge(p, 860, 260, 0.8)
        land.ridge(p, 920, 190, 0.6, wooded=True)
        build.pagoda(p, 330, 890, 0.5, 0.4)
        flora.shrubs(p, -40, 560, 934, 36, 0.4)
        build.bridge(p, 740, 930, 0.44, 0.35)
        flora.shrubs(p, 920, 1120, 934, 40, 0.4)
    land.ripples(p, 935, 700)
    for x, y, spread, size in ((140, 1040, 260, 26), (960, 1080, 220, 30), (150, 1230, 260, 52), (930, 1290, 220, 60)):
        flora.lily_patch(p, x, y, spread, size, 13, 3)
    build.koi(p, 560, 1400, 1.1, 150)
    flora.lily_patch(p, 540, 1800, 620, 120, 14, 0)
    stalks = ((300, 1230, 92, "bud"), (820, 1330, 150, "flower"), (90, 1450, 190, "leaf"), (1000, 1540, 200, "leaf"),
              (290, 1530, 175, "flower"), (660, 1560, 90, "bud"), (800, 1780, 210, "leaf"), (130, 1790, 230, "leaf"))
    for x, y, size, kind in stalks:
        x, y = x + p.between(-30, 30), y + p.between(-30, 30)
        p.fill(taper(spline([(x, y), (x - 16, y + 200), (x + 10, HEIGHT + 60)]), 9, 15), p.tone("#2f7c50"))
        if kind == "leaf":
            flora.lotus_leaf(p, x, y, size, 0, 0.52, 14 if x < 540 else -14)
        else:
            flora.lotus_flower(p, x, y, size, kind == "bud")
    flora.willow_strands(p, [(x, -30, 0.15 + (abs(x - 600) / 600) ** 2) for x in range(-10, 1110, 34)], 640, 0, 34)


def _garden_wall(p, top, foot, gate):
    """A plastered wall under a tiled coping, with the round opening `gate` = (x, y, radius)."""
    x, y, radius = gate
    wall = box(-10, top, WIDTH + 20, foot - top) + oval(x, y, radius)
    plaster = p.linear([p.lit(build.PLASTER, 0, 0.1), p.shaded("#c9cfc0", 0, 0.4)], 900, top, 300, foot)
    p.fill(wall, plaster, holes=True)
    courses = [box(column * 90 + row % 2 * 45 - 50, foot - 36 * (row + 1), 87, 33)
               for row in range(3) for column in range(13)
               if math.hypot(column * 90 + row % 2 * 45 - 6 - x, foot - 36 * row - 18 - y) > radius + 24]
    p.fill(courses, p.tone(land.STONE), 0.55)
    p.stroke(oval(x, y, radius - 6), p.shaded(land.STONE, 0, 0.7), 20)
    p.stroke(oval(x, y, radius + 20), p.linear([p.lit(land.STONE), p.shaded(land.STONE)], 900, top, 300, foot), 42)
    p.stroke([oval(x, y, radius + 41)] + [polyline([polar(x, y, TAU * t, radius), polar(x, y, TAU * t, radius + 41)])
                                          for t in steps(32)], p.shaded(land.STONE, 0, 0.8), 2.4, 0.6)
    p.fill(box(0, top, WIDTH, 130), p.vertical([(p.light.deep, 0.6), (p.light.deep, 0)], top, top + 130))
    tile = "#eef5fc" if p.season.snow else build.ROOF_TILE
    p.fill(box(0, top - 86, WIDTH, 100), p.shaded(tile, 0, 0.55))
    for left in range(-8, WIDTH, 38):
        p.fill(box(left, top - 86, 24, 92), p.linear([p.shaded(tile), p.lit(tile)], left, 0, left + 24, 0))
        p.fill(oval(left + 12, top + 6, 14), p.lit(build.ROOF_TILE, 0, 0.15))
        p.stroke(oval(left + 12, top + 6, 7), p.shaded(build.ROOF_TILE), 2.5)
    p.fill(box(0, top - 108, WIDTH, 26), p.vertical([p.lit(tile), p.shaded(tile)], top - 108, top - 82))


def moon_gate(p):
    """A lake and a pagoda seen through the round gate of a garden wall."""
    land.sky(p, 1150, (660, 850, 52))
    land.water(p, 1190)
    with p.reflected(1190, 240):
        _far_bank(p, 1190, 320)
        build.pagoda(p, 430, 1180, 0.56, 0.25)
        flora.shrubs(p, 200, 520, 1194, 32, 0.25)
    land.ripples(p, 1195, 650, 1500)
    build.sampan(p, 660, 1280, 0.42, 0.15)
    flora.tree(p, 130, 760, 620, 0.15, p.season.leaf)
    flora.tree(p, 960, 760, 520, 0.2)
    _garden_wall(p, 600, 1440, (540, 1060, 345))
    land.ground(p, [(-40, 1436), (540, 1432), (1120, 1436)])
    p.glow(540, 1520, 420, 130, p.light.glow, 0.22)
    _stepping_stones(p, [(540, 1440), (560, 1560), (500, 1720), (560, 1920)], 470, 0)
    for x in (20, 70, 125):
        flora.bamboo(p, x, 1500, 13, 0, p.between(620, 820))
    land.rock(p, 1010, 1520, 220, 170)
    build.stone_lantern(p, 820, 1600, 1.0)
    flora.shrubs(p, -20, 220, 1560, 80, 0)
    flora.shrubs(p, 940, 1100, 1590, 76, 0)
    for x in (150, 930):
        build.lantern(p, x, 616, 44)
    flora.shrubs(p, -30, 120, 1930, 130, 0, p.season.leaf)
    flora.reeds(p, 1010, 1940, 330, 40)
    flora.bough(p, 1130, 110, 165, 620)


def pagoda_hill(p):
    """A pagoda on a wooded hill above valleys full of mist."""
    land.sky(p, 1050, (760, 700, 92))
    land.cloud(p, 200, 760, 700, 210, 0.6)
    for y, height, depth in ((1010, 260, 0.82), (1130, 230, 0.68), (1280, 220, 0.52)):
        land.ridge(p, y, height, depth, wooded=depth < 0.7)
        land.mist(p, y, 70)
    build.birds(p, 680, 560)
    land.ground(p, [(-60, 1330), (160, 1220), (400, 1160), (640, 1250), (880, 1440), (1140, 1540)], 0.22)
    flora.tree(p, 200, 1230, 260, 0.25)
    build.pagoda(p, 400, 1185, 1.02, 0.1)
    flora.pine(p, 600, 1250, 230, 0.2)
    stairs = spline([(400, 1188), (440, 1290), (370, 1410), (480, 1570), (420, 1790)], 11)
    for i, (x, y) in enumerate(stairs):
        tread = p.vertical([p.lit(build.MASONRY, 0.2), p.shaded(land.STONE)], y, y + 18)
        p.fill(box(x - 26 - i, y, 52 + 2 * i, 20), tread)
    for x, base, size in ((270, 1270, 46), (590, 1320, 50), (90, 1330, 62), (740, 1440, 66), (200, 1470, 70),
                          (640, 1590, 72), (60, 1620, 84), (880, 1620, 76)):
        flora.shrubs(p, x - size, x + size, base, size, 0.24 - (base - 1270) / 2400)
    for x, base, scale in ((500, 1400, 0.42), (340, 1610, 0.62)):
        build.stone_lantern(p, x, base, scale, 0.1)
    land.ground(p, [(-60, 1760), (300, 1790), (700, 1720), (1140, 1620)])
    flora.tree(p, 1010, 1720, 600, 0, lean=-0.12)
    flora.shrubs(p, 970, 1060, 1740, 60, 0)
    flora.shrubs(p, -30, 1110, 1940, 110, 0)
    flora.bough(p, -50, 110, 14, 560)


def _terraced_hill(p, x, top, levels, step, depth):
    """Paddies stacked like contour lines; some are flooded and mirror the sky."""
    shape = noise(p.rng, 2, 0.35)
    shade, middle, light = p.ramp(p.season.ground, depth)
    for level in range(levels, 0, -1):
        radius, y = step * (1.6 + level * 1.9), top + level * step * 0.62
        rim = []
        for t in steps(110):
            reach = radius * (1 + 0.24 * shape(t * 9 + level * 0.07) * math.sin(t * math.pi) ** 0.5)
            rim.append((x + math.sin(TAU * t) * reach, y - math.cos(TAU * t) * reach * 0.3))
        p.fill([polygon([(rx, ry + step * drop) for rx, ry in rim]) for drop in (0.17, 0.34)], mix(shade, middle, 0.35))
        if level > 1 and p.rng.random() < 0.42:
            colors = [mix(p.light.sky[1], shade, 0.25), p.light.sky[2], mix(p.light.sky[1], p.light.haze, 0.5)]
        else:
            colors = [middle, mix(middle, light, p.between(0.5, 1)), mix(middle, light, 0.25)]
        p.fill(polygon(rim), p.linear(colors, x - radius, 0, x + radius * 1.3, 0))
        p.stroke(polygon(rim), mix(middle, light, 0.55), step * 0.11)
        p.fill([blade(p.rng.gauss(rx, 5), ry + 2, -TAU / 4 + p.between(-0.6, 0.6), step * 0.36, step * 0.05)
                for rx, ry in rim * 3 if -20 < rx < WIDTH + 20], mix(middle, light, 0.3))


def rice_terraces(p):
    """Farmhouses among hills carved into paddies."""
    land.sky(p, 860, (720, 520, 66))
    land.cloud(p, 220, 560, 720, 200, 0.7)
    for y, height, depth in ((790, 260, 0.8), (900, 220, 0.62)):
        land.ridge(p, y, height, depth, wooded=depth < 0.7)
        land.mist(p, y, 60)
    _terraced_hill(p, 860, 850, 28, 17, 0.46)
    land.mist(p, 1090, 80, 0.5)
    _terraced_hill(p, 200, 960, 30, 26, 0.24)
    flora.tree(p, 110, 985, 220, 0.22)
    build.house(p, 200, 985, 0.5, 0.2, 2)
    build.house(p, 300, 1012, 0.44, 0.2, 1)
    flora.shrubs(p, 90, 220, 1016, 26, 0.2)
    land.mist(p, 1400, 90, 0.3)
    _terraced_hill(p, 900, 1300, 17, 44, 0.02)
    flora.tree(p, 950, 1335, 340, 0.03)
    flora.shrubs(p, 900, 1000, 1346, 34, 0.03)
    build.crane(p, 690, 1470, 0.62)
    build.birds(p, 520, 420)
    flora.reeds(p, 70, 1950, 380, 40)


def waterfall(p):
    """A tall fall between wooded cliffs, over a deep pool."""
    land.sky(p, 700, (600, 420, 58))
    land.ridge(p, 660, 190, 0.78, wooded=True)
    land.water(p, 1420, "#18a39a")
    with p.reflected(1420, 420, 0.5):
        land.cliff(p, [(900, 640), (920, 1000), (900, 1430)], 200, 0.42)
        flora.shrubs(p, 250, 430, 650, 44, 0.36)
        flora.shrubs(p, 680, 900, 660, 44, 0.36)
        land.falling_water(p, 555, 618, 1150, 170, 0.15)
        for x, width, height in ((470, 110, 70), (640, 120, 78), (545, 40, 26)):
            land.rock(p, x, 598 + height, width, height, 0.3)
        _shore(p, 330, 780, 1190, 110, 0.3)
        land.falling_water(p, 545, 1150, 1420, 300, 0.05)
        land.cliff(p, [(200, 470), (330, 600), (340, 950), (300, 1150), (370, 1430)], -60, 0.14)
        land.cliff(p, [(860, 720), (770, 830), (790, 1100), (730, 1430)], 1140, 0.1)
        flora.pine(p, 150, 500, 330, 0.1, 0.4)
        flora.shrubs(p, -30, 240, 510, 52, 0.12)
        flora.tree(p, 1050, 720, 330, 0.14)
        build.pavilion(p, 920, 726, 0.56, 0.1)
        flora.shrubs(p, 810, 1100, 790, 44, 0.1)
        _shore(p, -20, 350, 1420, 110, 0.08)
        _shore(p, 760, 1100, 1420, 110, 0.08)
    land.mist(p, 1400, 70, 0.4)
    p.glow(545, 1425, 330, 50, p.lit(WHITE), 0.8)
    land.ripples(p, 1430, 545)
    land.rays(p, 1000, -150, 0.09)
    land.islet(p, 850, 1740, 260, 100)
    build.crane(p, 850, 1656, 1.0)
    flora.reeds(p, 70, 1880, 380)
    _shore(p, -20, 300, 1930, 220)
    flora.bough(p, 1150, 50, 165, 420)


def _lantern_string(p, y, sag, count, size):
    line = [(lerp(-20, WIDTH + 20, t), y + sag * math.sin(t * math.pi)) for t in steps(count * 4)]
    p.stroke(polyline(line), p.shaded(build.TIMBER), size * 0.08)
    for x, hook in line[2::4]:
        build.lantern(p, x, hook, size)


def lantern_town(p):
    """A canal between whitewashed houses hung with lanterns."""
    land.sky(p, 1050, (660, 640, 66))
    for _ in range(26 if p.light.dark else 0):
        with p.at(p.between(60, 1020), p.between(300, 850), p.between(0.3, 0.9), p.between(-10, 10)):
            p.glow(0, 0, 50, 50, LAMPLIGHT, 0.4)
            p.fill("M-8 14L-13-10Q0-22 13-10L8 14Z", p.vertical(["#f08a44", "#fff0b0"], -16, 14))
    land.water(p, 1190)
    with p.reflected(1190, 300):
        land.ridge(p, 1060, 260, 0.72, wooded=True)
        build.pagoda(p, 470, 1090, 0.56, 0.5)
        flora.shrubs(p, 250, 850, 1130, 50, 0.5)
        for x in range(240, 900, 105):
            build.house(p, x, 1190, p.between(0.42, 0.52), 0.38, p.rng.choice((1, 2)))
    with p.reflected(1290, 380):
        build.bridge(p, 545, 1290, 0.72, 0.16)
        flora.tree(p, 850, 1200, 380, 0.2)
        build.house(p, 235, 1290, 0.9, 0.18)
        build.house(p, 865, 1290, 0.82, 0.18)
    with p.reflected(1420, 500):
        build.house(p, 30, 1420, 1.45, 0.02, 3)
        build.house(p, 1060, 1420, 1.5, 0.02)
    land.ripples(p, 1300, 560)
    with p.reflected(1590, 180):
        build.sampan(p, 560, 1590, 1.2)
    flora.lily_patch(p, 120, 1840, 260, 74, 7)
    flora.lily_patch(p, 980, 1800, 180, 62, 5, 1)
    _lantern_string(p, 130, 130, 8, 22)
    _lantern_string(p, -20, 90, 5, 38)


def _surf(p, y):
    """Waves running up a beach."""
    foam = p.lit(WHITE)
    p.fill(polygon([(-20, y + 60), (WIDTH + 20, y + 240), (WIDTH + 20, HEIGHT), (-20, HEIGHT)]),
           p.vertical([p.tone("#d6b078"), p.lit("#ffe0a0")], y + 150, HEIGHT))
    for offset, body in ((170, 0.35), (85, 0.75), (-10, 0.5), (-120, 0.3)):
        wave = noise(p.rng, 4, 0.42)
        edge = [(x, y + offset + x * 0.16 + 30 * wave(x / 190)) for x in land.across()]
        shallows = p.lit("#4cc4bc", 0, 0.12)
        p.fill(polygon(edge + [(x, ey - 230) for x, ey in edge[::-1]]),
               p.linear([(shallows, 0), (shallows, body)], 0, y + offset - 170, -28, y + offset))
        p.fill(polygon(edge + [(x, ey - 11 - 8 * wave(x / 45 + 9)) for x, ey in edge[::-1]]), foam, 0.85)
        p.stroke([oval(x, ey - 10 - 46 * p.rng.random() ** 2, p.between(7, 24), p.between(2, 5)) for x, ey in edge],
                 foam, 1.6, 0.35)


def coast(p):
    """A junk off a pine-topped headland, with surf on the sand."""
    land.sky(p, 1040, (700, 850 if p.light is SUNSET else 640, 84))
    land.cloud(p, 260, 930, 900, 330)
    land.cloud(p, 1000, 1000, 560, 170)
    land.water(p, 1050, "#1496b4")
    with p.reflected(1050, 160, 0.4):
        for x, width, height in ((470, 190, 110), (930, 170, 190), (1040, 210, 130)):
            land.karst(p, x, 1050, width, height, 0.6)
    land.ripples(p, 1052, 700, 1750)
    with p.reflected(1230, 260, 0.45):
        build.junk(p, 760, 1230, 0.95, 0.08)
    with p.reflected(1360, 260, 0.4):
        land.cliff(p, [(230, 880), (320, 950), (290, 1130), (380, 1365)], -60, 0.08)
        flora.pine(p, 230, 900, 380, 0.05, 0.42)
        build.pavilion(p, 90, 870, 0.55, 0.08)
        flora.shrubs(p, -30, 270, 925, 42, 0.06)
        _shore(p, -20, 460, 1360, 100, 0.05)
    p.fill([blade(p.between(-60, 470), p.between(1354, 1376), 0, p.between(40, 130), 5) for _ in range(30)],
           p.lit(WHITE), 0.6)
    _surf(p, 1540)
    land.rock(p, 110, 1900, 330, 150)
    land.rock(p, 300, 1910, 150, 66)
    build.birds(p, 600, 560)


def desert(p):
    """A caravan crossing the dunes towards an oasis temple."""
    land.sky(p, 980, (720, 720, 104))
    land.ridge(p, 960, 170, 0.76, "#7a4a52")
    for x, top, width, depth in ((930, 900, 420, 0.6), (230, 850, 560, 0.48), (760, 1010, 600, 0.34)):
        land.dune(p, x + p.between(-40, 40), top, width, depth)
    flora.shrubs(p, 130, 470, 1190, 40, 0.24)
    build.pagoda(p, 270, 1200, 0.6, 0.2, 4)
    build.house(p, 385, 1204, 0.42, 0.2, 1)
    p.fill(oval(340, 1228, 250, 26), p.vertical([p.light.sky[2], p.lit("#1c9fb4", 0, 0.05)], 1200, 1254))
    flora.shrubs(p, 90, 230, 1222, 26, 0.18)
    land.dune(p, 1010, 1200, 800, 0.14)
    for i in range(4):
        build.camel(p, 640 + i * 108, 1430 - i * 5, 0.92, 0.06, ridden=i in (1, 3))
    land.dune(p, 250, 1470, 1000, 0)
    for x, base in ((900, 1850), (1010, 1800), (760, 1910)):
        p.glow(x - 30, base, 90, 12, p.light.deep, 0.4)
        flora.reeds(p, x, base, 130, 20, AUTUMN.leaf)
    build.birds(p, 300, 560, 5)


def snowy_peaks(p):
    """A mountain temple facing high summits across a sea of cloud."""
    land.sky(p, 1050, (830, 520, 60))
    for x, width, height, depth in ((110, 900, 480, 0.5), (960, 900, 520, 0.45), (520, 1300, 730, 0.1)):
        land.snow_peak(p, x + p.between(-40, 40), 1230, width, height, depth)
    for x, y in ((130, 1230), (950, 1220), (560, 1290)):
        land.cloud(p, x, y, 800, 170)
    land.ridge(p, 1400, 190, 0.5, wooded=True)
    land.mist(p, 1430, 90, 0.8)
    land.ground(p, [(-60, 1600), (300, 1540), (600, 1420), (820, 1380), (1140, 1420)], 0.2)
    for x, base, height in ((1040, 1440, 300), (950, 1410, 230), (600, 1440, 170), (520, 1480, 140)):
        flora.fir(p, x, base, height, 0.22)
    build.pagoda(p, 780, 1410, 0.72, 0.1, 3)
    _shore(p, 660, 900, 1436, 50, 0.15)
    land.ground(p, [(-60, 1640), (300, 1700), (700, 1790), (1140, 1740)])
    for x, base, height in ((230, 1760, 380), (70, 1850, 660), (1020, 1900, 400)):
        flora.fir(p, x, base, height)
    build.stone_lantern(p, 420, 1850, 0.95)
    build.birds(p, 200, 520, 5)


def arched_bridge(p):
    """A great moon bridge between flowering banks."""
    land.sky(p, 1050, (600, 600, 74))
    land.cloud(p, 180, 720, 700, 220, 0.6)
    land.water(p, 1140)
    with p.reflected(1140, 300):
        land.ridge(p, 1000, 280, 0.8)
        land.ridge(p, 1110, 230, 0.62, wooded=True)
        land.mist(p, 1100, 60)
        flora.shrubs(p, -40, WIDTH + 40, 1144, 40, 0.45)
    build.sampan(p, 540, 1195, 0.5, 0.25)
    with p.reflected(1260, 620, 0.78):
        flora.willow(p, 950, 1180, 600, 0.16)
        flora.tree(p, 120, 1190, 640, 0.12, lean=0.08)
        build.bridge(p, 540, 1260, 1.6, 0.03)
        flora.shrubs(p, -30, 130, 1250, 70, 0)
        flora.shrubs(p, 950, 1110, 1250, 70, 0)
        _shore(p, -20, 210, 1260, 76)
        _shore(p, 880, 1100, 1260, 76)
    land.ripples(p, 1265, 570)
    with p.reflected(1660, 220, 0.4):
        build.crane(p, 250, 1660, 1.15)
    flora.lily_patch(p, 860, 1740, 300, 66, 9)
    flora.reeds(p, 60, 1940, 420, 36)
    flora.bough(p, 1130, 90, 162, 560)
