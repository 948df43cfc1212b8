"""Garden motifs that tiles, icons and effects share, each drawn round the origin."""

from _draw import around, circle, fill, inked, linear, petal, place, polar, polygon, solid, stroke, whorl
from _palette import GOLD, LEAF, PINK, mix


def leaf(length, width, material=LEAF, line=1.5):
    """A veined leaf that grows upwards."""
    veins = f"M0 0V{-length * 0.82}" + "".join(
        f"M{-width * 0.26} {-length * (share + 0.14)}L0 {-length * share}L{width * 0.26} {-length * (share + 0.14)}"
        for share in (0.2, 0.42)
    )
    paint = linear(material.light, material.base, material.dark, to=(1, 0.3))
    blade = inked(petal(length, width), paint, material.line, line)
    return blade + stroke(veins, material.line, max(1, width / 22), 0.45)


def lotus(material=PINK, line=2):
    """An open lotus from the side, about 130 wide, standing on the origin."""
    paint = linear((0, material.dark), (0.4, material.base), (1, material.light))
    markup = ""
    for angle, length, width in ((17, 78, 32), (88, 62, 28), (60, 70, 34), (31, 70, 38), (0, 72, 42)):
        one = inked(petal(length, width), paint, material.line, line)
        one += place(fill(petal(length * 0.7, width * 0.4), material.light, 0.5), -width * 0.1, -length * 0.1)
        markup += "".join(place(one, turn=turn) for turn in sorted({-angle, angle}))
    return markup


def blossom(material=PINK, line=1.6):
    """A five-petalled blossom from above, about 60 across."""
    paint = linear(material.light, material.base, material.dark)
    petals = whorl(inked("M0 0C-26 -12 -14 -31 0 -30C14 -31 26 -12 0 0Z", paint, material.line, line), 5)
    stamens = whorl(stroke("M0 0V-13", GOLD.light, 1.5) + fill(circle(0, -14, 2.2), GOLD.light), 10)
    return petals + stamens + inked(circle(0, 0, 5), GOLD.base, GOLD.dark, 1)


def maple(material, line=2):
    """A maple leaf about 120 across."""
    lobes = ((-118, 36), (-80, 54), (-40, 64), (0, 70), (40, 64), (80, 54), (118, 36))
    points = [(0, 10)]
    for angle, length in lobes:
        points += [polar(length * 0.62, angle - 15), polar(length, angle), polar(length * 0.62, angle + 15)]
        points.append(polar(length * 0.42, angle + 20))
    veins = "".join("M0 0L{} {}".format(*polar(length * 0.75, angle)) for angle, length in lobes)
    blade = solid(polygon(points[:-1], 0.12), material, line, 2)
    return stroke("M0 0Q-2 28 8 46", material.line, 5) + blade + stroke(veins, material.line, 1.8, 0.55)


def sun(radius, material=GOLD, line=2):
    """A sun whose flames reach 1.6 times its radius."""
    flames = "".join(
        place(inked(petal(radius * (0.62 if index % 2 else 0.82), radius * 0.42), material.base, material.line, line),
              *polar(radius * 0.82, angle), turn=angle)
        for index, angle in enumerate(around(12))
    )
    heart = linear(mix(material.light, GOLD.light, 0.7), material.base)
    return flames + solid(circle(0, 0, radius), material, line, 3, heart)
