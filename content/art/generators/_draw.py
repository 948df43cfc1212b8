"""A small SVG vocabulary: outlines, paints, lit solids, and the writing of sprites.

Outlines are path data; everything else returns SVG markup, so a picture is a sum of strings.
Gradients, clips and filters are named after their content and reach a sprite only if it uses them.
"""

import hashlib
import math
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from _palette import SHADOW, WHITE, mix

ROUND_FONT = "M PLUS 1"
BRUSH_FONT = "LXGW WenKai"

_EVERYWHERE = "M-2000 -2000H2000V2000H-2000Z"
_BEVEL_STEPS = 4
_definitions = {}


def element(tag, content="", **attributes):
    """One SVG element. Underscores in attribute names become hyphens; None leaves an attribute out."""
    written = "".join(
        f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def _define(tag, content, **attributes):
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


# Outlines


def polar(radius, degrees, x=0, y=0):
    """The point at a distance from (x, y); 0 degrees is up and angles run clockwise."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def around(count, start=0):
    """Evenly spread angles of a full turn."""
    return [start + 360 * index / count for index in range(count)]


def rect(x, y, width, height, radius=0):
    corner = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z"
    )


def box(width, height, radius=0):
    """A rounded rectangle centred on the origin."""
    return rect(-width / 2, -height / 2, width, height, radius)


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def polygon(points, rounding=0):
    """A closed outline; `rounding` (0 to 0.5) is the share of each side given to its corners."""
    steps = []
    for index, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[index - 1], points[(index + 1) % len(points)]
        steps.append(
            f"{x + (ax - x) * rounding:.2f} {y + (ay - y) * rounding:.2f}"
            f"Q{x} {y} {x + (bx - x) * rounding:.2f} {y + (by - y) * rounding:.2f}"
        )
    return "M" + "L".join(steps) + "Z"


def star(outer, inner, points=5, rounding=0.18):
    angles = around(2 * points)
    return polygon([polar(inner if index % 2 else outer, angle) for index, angle in enumerate(angles)], rounding)


def twinkle(radius):
    """A four-pointed glint."""
    waist = radius * 0.12
    return (
        f"M0 {-radius}Q{waist} {-waist} {radius} 0Q{waist} {waist} 0 {radius}"
        f"Q{-waist} {waist} {-radius} 0Q{-waist} {-waist} 0 {-radius}Z"
    )


def scallop(radius, lobes, bulge=1.15):
    """A disc with a petalled rim; a `bulge` of 1 gives half circles and more gives flatter lobes."""
    lobe = round(radius * math.sin(math.pi / lobes) * bulge, 2)
    points = ["{} {}".format(*polar(radius, angle)) for angle in around(lobes, 180 / lobes)]
    return f"M{points[-1]}" + "".join(f"A{lobe} {lobe} 0 0 1 {point}" for point in points) + "Z"


def petal(length, width):
    """A pointed petal or leaf that grows upwards from the origin."""
    side = width * 0.72
    return (
        f"M0 0C{-side} {-length * 0.2} {-side * 0.85} {-length * 0.68} 0 {-length}"
        f"C{side * 0.85} {-length * 0.68} {side} {-length * 0.2} 0 0Z"
    )


# Paints


def _stops(stops):
    """Stops are colours, evenly spread, or (offset, colour[, opacity]) tuples."""
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        markup += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    return markup


def linear(*stops, to=(0, 1)):
    """A gradient from the shape's top left towards `to`, in shares of its bounds."""
    return _define("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def lit(material, to=(0.35, 1)):
    """A flat surface under the light from the top left."""
    return linear(material.light, material.base, mix(material.base, material.dark, 0.75), to=to)


def domed(material):
    """A ball under the light from the top left."""
    return radial((0, material.light), (0.5, material.base), (1, material.dark), centre=(0.34, 0.28), radius=0.8)


def turned(material):
    """An upright cylinder under the light from the left."""
    return linear((0, material.base), (0.25, material.light), (0.6, material.base), (1, material.dark), to=(1, 0))


def fading(colour, top, bottom=0):
    """One colour whose opacity changes from top to bottom."""
    return linear((0, colour, top), (1, colour, bottom))


# Marks


def fill(outline, paint, opacity=None, **attributes):
    return element("path", d=outline, fill=paint, opacity=opacity, **attributes)


def cutout(outline, paint, opacity=None):
    """A fill in which inner outlines are holes."""
    return fill(outline, paint, opacity, fill_rule="evenodd")


def stroke(outline, paint, width, opacity=None, **attributes):
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return fill(outline, "none", opacity, stroke=paint, stroke_width=width, **style)


def inked(outline, paint, line, width=2):
    """A fill with a line that shows `width` outside it."""
    return stroke(outline, line, 2 * width) + cutout(outline, paint)


def text(words, x, y, size, paint, font=ROUND_FONT, weight=800, line=None, width=0):
    """Lettering centred on x with its baseline at y. Never for words that need translating."""
    style = {"x": x, "y": y, "font_family": f"'{font}'", "font_size": size, "font_weight": weight}
    style.update(text_anchor="middle", stroke_linejoin="round")
    behind = element("text", escape(words), fill=line, stroke=line, stroke_width=2 * width, **style) if line else ""
    return behind + element("text", escape(words), fill=paint, **style)


# Groups


def place(content, x=0, y=0, scale=1, turn=0):
    """Content scaled (by a number or an x, y pair), turned clockwise, then moved."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return element("g", content, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across} {down})")


def mirrored(content):
    """Content together with its reflection in the vertical axis."""
    return content + place(content, scale=(-1, 1))


def whorl(content, count, start=0):
    """Content repeated round the origin."""
    return "".join(place(content, turn=angle) for angle in around(count, start))


def faded(content, opacity):
    return element("g", content, opacity=opacity)


def clipped(content, outline):
    return element("g", content, clip_path=_define("clipPath", element("path", d=outline, clip_rule="evenodd")))


def _filtered(content, primitives):
    region = {"filterUnits": "userSpaceOnUse", "x": -1000, "y": -1000, "width": 2000, "height": 2000}
    return element("g", content, filter=_define("filter", primitives, color_interpolation_filters="sRGB", **region))


def blurred(content, radius):
    return _filtered(content, element("feGaussianBlur", stdDeviation=radius))


def shadowed(content, drop=4, blur=2.5, opacity=0.35, colour=SHADOW):
    """Content over its own soft shadow."""
    return _filtered(
        content,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dx="{drop / 4}" dy="{drop}" result="s"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="s" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )


# Light


def rim(outline, colour, dx, dy, opacity):
    """A soft band inside an outline, along the edges that (dx, dy) points away from."""
    outside = cutout(_EVERYWHERE + outline, colour, round(1 - (1 - opacity) ** (1 / _BEVEL_STEPS), 3))
    shares = [(step + 1) / _BEVEL_STEPS for step in range(_BEVEL_STEPS)]
    return clipped("".join(place(outside, dx * share, dy * share) for share in shares), outline)


def solid(outline, material, line=3, bevel=4, paint=None, detail=""):
    """The house style: a gradient, a lit and a shaded edge, and an outline. `detail` is painted on the surface."""
    markup = inked(outline, paint or lit(material), material.line, line)
    if detail:
        markup += clipped(detail, outline)
    if bevel:
        markup += rim(outline, material.dark, -bevel * 0.7, -bevel * 1.2, 0.75)
        markup += rim(outline, WHITE, bevel * 0.5, bevel * 0.8, 0.7)
    return markup


def sunken(outline, paint, shade, depth=5):
    """A hollow: shaded under its upper edge, with light caught on its lower lip."""
    lip = place(fill(outline, WHITE, 0.55), 0, min(depth * 0.45, 2.5))
    return lip + fill(outline, paint) + rim(outline, shade, depth * 0.35, depth, 0.55)


def cord(outline, material, width, line=2.5):
    """A rounded rod or rope along an open path."""
    shine = stroke(outline, material.light, width * 0.3, 0.9)
    return (
        stroke(outline, material.line, width + 2 * line)
        + stroke(outline, material.dark, width)
        + place(stroke(outline, material.base, width * 0.72), -width * 0.06, -width * 0.1)
        + place(shine, -width * 0.12, -width * 0.18)
    )


def gloss(x, y, rx, ry, turn=-35, opacity=0.8):
    """A window's reflection on something polished."""
    return place(fill(ellipse(0, 0, rx, ry), fading(WHITE, opacity, opacity * 0.3)), x, y, turn=turn)


def glow(x, y, radius, colour=WHITE, opacity=1):
    stops = [(step / 8, colour, round(opacity * (1 - (step / 8) ** 2) ** 3, 3)) for step in range(9)]
    return fill(circle(x, y, radius), radial(*stops))


def glint(x, y, radius):
    return glow(x, y, radius, "#FFF3B8", 0.8) + place(fill(twinkle(radius), WHITE), x, y)


class Atlas:
    """Writes sprites into one atlas folder under the directory named on the command line."""

    def __init__(self, name):
        self._folder = Path(sys.argv[1]) / name
        self._folder.mkdir(parents=True, exist_ok=True)

    def add(self, name, width, height, content, borders=None, density=None):
        """Writes a sprite whose origin is its centre.

        `borders` are the nine-slice margins (left, top, right, bottom); `density` is atlas pixels per unit.
        """
        used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", content))
        document = element(
            "svg",
            element("defs", "".join(_definitions[key] for key in used)) + content,
            xmlns="http://www.w3.org/2000/svg",
            width=width,
            height=height,
            viewBox=f"{-width / 2} {-height / 2} {width} {height}",
            data_slice=borders and " ".join(map(str, borders)),
            data_scale=density,
        )
        (self._folder / f"{name}.svg").write_text(document + "\n", encoding="utf-8")
