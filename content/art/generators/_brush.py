"""Colour mixing, path geometry and an SVG canvas for the painted art: landscapes and flowers."""

import math
import random
from contextlib import contextmanager

TAU = 2 * math.pi
WHITE = "#ffffff"
BLACK = "#000000"


def _channels(color):
    return [int(color[i:i + 2], 16) for i in (1, 3, 5)]


def _color(channels):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in channels)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(a, b, t):
    """The colour a fraction `t` of the way from `a` to `b`."""
    return _color(lerp(x, y, t) for x, y in zip(_channels(a), _channels(b)))


def multiply(color, light):
    """The colour as it looks under a coloured light."""
    return _color(x * y / 255 for x, y in zip(_channels(color), _channels(light)))


def luminance(color):
    """Perceived brightness, 0 to 1."""
    red, green, blue = _channels(color)
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255


def steps(count):
    """`count` + 1 evenly spaced values from 0 to 1."""
    return [i / count for i in range(count + 1)]


def polar(x, y, angle, length):
    return x + math.cos(angle) * length, y + math.sin(angle) * length


def noise(rng, octaves=4, roughness=0.5):
    """A smooth random function of one variable, about -1 to 1, with one feature to a unit."""
    lattice = [rng.uniform(-1, 1) for _ in range(256)]

    def sample(x):
        total = 0
        for octave in range(octaves):
            cell, t = divmod(x * 2 ** octave + 37 * octave, 1)
            left, right = lattice[int(cell) % 256], lattice[int(cell + 1) % 256]
            total += lerp(left, right, t * t * (3 - 2 * t)) * roughness ** octave
        return total

    return sample


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def box(x, y, width, height):
    return f"M{x:.1f} {y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}z"


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"a{rx:.1f} {ry:.1f} 0 0 1 "
    return f"M{x - rx:.1f} {y:.1f}{arc}{2 * round(rx, 1):.1f} 0{arc}{-2 * round(rx, 1):.1f} 0z"


def blade(x, y, angle, length, width, belly=0.45):
    """A pointed leaf from (x, y); `belly` is how far along it is widest."""
    dx, dy = math.cos(angle), math.sin(angle)
    mx, my, nx, ny = dx * length * belly, dy * length * belly, -dy * width, dx * width
    ex, ey = dx * length, dy * length
    return (f"M{x:.1f} {y:.1f}q{mx - nx:.1f} {my - ny:.1f} {ex:.1f} {ey:.1f}"
            f"q{mx + nx - ex:.1f} {my + ny - ey:.1f} {-ex:.1f} {-ey:.1f}z")


def spline(points, density=8):
    """Points along the Catmull-Rom curve through `points`."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in steps(density)[:-1]:
            curve.append(tuple(
                b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                for a, b, c, d in zip(*quad)))
    return curve + [points[-1]]


def taper(points, start, end):
    """The outline of a limb along `points` whose width runs from `start` to `end`."""
    left, right = [], []
    last = len(points) - 1
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, last)]
        normal = math.atan2(by - ay, bx - ax) + TAU / 4
        half = lerp(start, end, (i / last) ** 0.8) / 2
        left.append(polar(x, y, normal, half))
        right.append(polar(x, y, normal, -half))
    return polygon(left + right[::-1])


class Canvas:
    """An SVG document under construction. A shape is path data, or a list of such strings."""

    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.rng = random.Random(seed)
        self.between = self.rng.uniform
        self._definitions = {}
        self._body = []

    def define(self, tag, attributes, content):
        """Adds a definition, once however often it is asked for, and returns the reference to it."""
        name = self._definitions.setdefault((tag, attributes, content), f"d{len(self._definitions)}")
        return f"url(#{name})"

    @staticmethod
    def _stops(stops):
        """A stop is a colour or (colour, opacity), evenly spaced, or (colour, opacity, offset)."""
        markup = ""
        for even, stop in zip(steps(len(stops) - 1), stops):
            color, opacity, offset = ((stop, 1, even) if isinstance(stop, str) else (*stop, even))[:3]
            markup += f'<stop offset="{offset:.3f}" stop-color="{color}" stop-opacity="{opacity:.3f}"/>'
        return markup

    def linear(self, stops, x1, y1, x2, y2):
        line = f'gradientUnits="userSpaceOnUse" x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}"'
        return self.define("linearGradient", line, self._stops(stops))

    def vertical(self, stops, top, bottom):
        return self.linear(stops, 0, top, 0, bottom)

    def radial(self, stops):
        """A gradient from the middle of whatever it fills to its edge."""
        return self.define("radialGradient", "", self._stops(stops))

    def add(self, markup):
        self._body.append(markup)

    def fill(self, shape, paint, opacity=1.0, holes=False):
        rule = ' fill-rule="evenodd"' if holes else ""
        self.add(f'<path d="{"".join(shape)}" fill="{paint}" fill-opacity="{opacity:.2f}"{rule}/>')

    def stroke(self, shape, paint, width, opacity=1.0):
        self.add(f'<path d="{"".join(shape)}" fill="none" stroke="{paint}" stroke-width="{width:.2f}" '
                 f'stroke-opacity="{opacity:.2f}"/>')

    def glow(self, x, y, rx, ry, color, opacity):
        """A soft-edged patch of light, mist or shade; far cheaper than a blur filter."""
        falloff = [(color, opacity * share) for share in (1, 0.8, 0.46, 0.19, 0.05, 0)]
        self.fill(oval(x, y, rx, ry), self.radial(falloff))

    @contextmanager
    def group(self, attributes):
        self.add(f"<g {attributes}>")
        yield
        self.add("</g>")

    def at(self, x, y, scale=1.0, turn=0.0, flip=False, squash=1.0):
        """Draws in a local space with its origin at (x, y), turned by `turn` degrees."""
        return self.group(f'transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) '
                          f'scale({-scale if flip else scale:.3f} {scale * squash:.3f})"')

    def inside(self, shape):
        """Clips what is drawn to `shape`."""
        clip = self.define("clipPath", "", f'<path d="{"".join(shape)}"/>')
        return self.group(f'clip-path="{clip}"')

    def svg(self, attributes=""):
        definitions = "\n".join(f'<{tag} id="{name}" {extra}>{content}</{tag}>'
                                for (tag, extra, content), name in self._definitions.items())
        body = "\n".join(self._body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}" stroke-linecap="round" stroke-linejoin="round" '
                f'{attributes}>\n<defs>{definitions}</defs>\n{body}\n</svg>\n')
