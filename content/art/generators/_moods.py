"""The lights and seasons in which a landscape can be painted, and the canvas that applies them."""

from collections import namedtuple
from contextlib import contextmanager

from _brush import WHITE, Canvas, box, mix, multiply

WIDTH, HEIGHT = 1080, 1920

# sky: zenith to horizon. haze: what distance fades to. ambient: tints every surface. glow: direct light.
# deep: shadows and deep water. After dark, lamps are lit and the moon takes the place of the sun.
Light = namedtuple("Light", "sky haze ambient glow deep dark")

JADE = Light(("#082b31", "#17605a", "#a9d6a4"), "#4c9c8a", "#bdd0c2", "#ffeeb8", "#05262a", True)
DAWN = Light(("#4f6fa8", "#d9a7b8", "#ffe3bd"), "#c9aec2", "#e8d4de", "#fff0d2", "#2c3558", False)
MORNING = Light(("#2f8aa6", "#8fcdcb", "#f6f3cd"), "#a3d0c6", "#f2f8ee", "#fffbdc", "#0f4a4c", False)
NOON = Light(("#2268b4", "#6db5e2", "#dff2f0"), "#9cc6df", "#f6faff", "#fffdea", "#0d4361", False)
GOLDEN = Light(("#2f7c96", "#ecc690", "#ffdc94"), "#d6b48e", "#fbe6c4", "#fff2c0", "#21393f", False)
SUNSET = Light(("#352f62", "#c25a76", "#ffc47a"), "#cf7f7c", "#d9a5a2", "#ffe2a4", "#2a1c3c", False)
DUSK = Light(("#171e4c", "#564a8e", "#f0a48e"), "#7866a0", "#a69cc8", "#ffe0c4", "#141535", True)
NIGHT = Light(("#06112b", "#13325e", "#4a82a8"), "#2f5c88", "#7795c4", "#e6f2ff", "#050f24", True)
MIST = Light(("#557a82", "#9dbab5", "#e9eedb"), "#b7cdc4", "#dbe7e0", "#fbfbe8", "#1e3c40", False)

# Each ramp runs from shade to highlight. leaf: most trees. accent: the flowering or turning ones.
Season = namedtuple("Season", "leaf accent ground blossoms snow")

SPRING = Season(("#1d5a44", "#3f9159", "#a3d070"), ("#b9527c", "#f09ab4", "#ffe0e6"),
                ("#1f5a40", "#4c9655", "#a8cf6c"), True, False)
SUMMER = Season(("#0f4638", "#24794f", "#7dbb5c"), ("#1f6444", "#58a34f", "#c2dc6c"),
                ("#144a38", "#33854c", "#8cc25a"), False, False)
AUTUMN = Season(("#70441e", "#c98a2a", "#f7cf5c"), ("#841f22", "#d2452a", "#ff9a48"),
                ("#4f4424", "#a58234", "#ebc65a"), False, False)
WINTER = Season(("#41606e", "#9fb9c8", "#f6fbff"), ("#8e1c2e", "#d63a4c", "#ff9aa0"),
                ("#7f9cba", "#cfdfee", "#ffffff"), True, True)

EVERGREEN = ("#0c3630", "#1d6348", "#5ea262")
LAMPLIGHT = "#ffc668"


class Landscape(Canvas):
    """A screen-sized canvas with a light and a season. The light always comes from the right.

    A `depth` runs from 0, close by and in full colour, to 1, lost in the haze.
    """

    def __init__(self, light, season, seed):
        super().__init__(WIDTH, HEIGHT, seed)
        self.light, self.season = light, season
        self._reflections = 0

    def tone(self, color, depth=0.0):
        """How a surface of this colour looks at this depth."""
        return mix(multiply(color, self.light.ambient), self.light.haze, depth)

    def lit(self, color, depth=0.0, amount=0.25):
        return mix(self.tone(color, depth), self.light.glow, amount * (0.6 if self.light.dark else 1))

    def shaded(self, color, depth=0.0, amount=0.45):
        return mix(self.tone(color, depth), self.light.deep, amount * (1 - depth))

    def ramp(self, colors, depth=0.0):
        """A shade, a middle tone and a highlight."""
        return self.shaded(colors[0], depth, 0.3), self.tone(colors[1], depth), self.lit(colors[2], depth, 0.12)

    @contextmanager
    def reflected(self, waterline, reach=420, opacity=0.62):
        """Mirrors what is drawn, rippled, in the `reach` pixels of water below `waterline`."""
        self._reflections += 1
        name = f"above{self._reflections}"
        self.add(f'<defs><g id="{name}">')
        with self.inside(box(-60, -60, WIDTH + 120, waterline + 60)):
            yield
        self.add("</g></defs>")
        ripple = self.define(
            "filter", f'filterUnits="userSpaceOnUse" x="0" y="{waterline - 2}" width="{WIDTH}" height="{reach}" '
            'color-interpolation-filters="sRGB"',
            '<feTurbulence type="fractalNoise" baseFrequency="0.006 0.11"/>'
            '<feColorMatrix values="1 0 0 0 0  0 0 0 0 0.5  0 0 0 0 0  0 0 0 0 1"/>'
            '<feDisplacementMap in="SourceGraphic" scale="26" xChannelSelector="R" yChannelSelector="G"/>')
        fade = self.vertical([(WHITE, opacity), (WHITE, opacity * 0.8), (WHITE, 0)], waterline, waterline + reach)
        mask = self.define("mask", "", f'<path d="{box(0, waterline - 2, WIDTH, reach)}" fill="{fade}"/>')
        with self.group(f'mask="{mask}"'), self.group(f'filter="{ripple}"'):
            self.add(f'<use href="#{name}" transform="matrix(1 0 0 -1 0 {2 * waterline - 1})"/>')
        self.add(f'<use href="#{name}"/>')
