"""The colours of the garden. docs/art.md says what each is for."""

from typing import NamedTuple


class Material(NamedTuple):
    """One surface in four tones: lit, plain, shaded, and the line drawn round it."""

    light: str
    base: str
    dark: str
    line: str


IVORY = Material("#FFFEF8", "#FBF2DC", "#E6D2A6", "#8A6A3C")
JADE = Material("#6FDDA0", "#25A871", "#0F7652", "#0A4634")
DEEP_JADE = Material("#2F9577", "#17705A", "#0D4D3F", "#072E27")
RED = Material("#FF8468", "#DE3F34", "#A61F24", "#631217")
GOLD = Material("#FFF0A0", "#FBC63F", "#DE8B17", "#7C440C")
ORANGE = Material("#FFC266", "#F78D26", "#CF5A12", "#73300B")
WOOD = Material("#D9A066", "#AE6C38", "#7C4421", "#45230F")
BLUE = Material("#8AD6FA", "#3795DC", "#1E5CA8", "#143563")
PLUM = Material("#CDA0F0", "#9059CE", "#5E3399", "#351C5C")
PINK = Material("#FFE6EC", "#FBA3BC", "#E4608B", "#8F2750")
LEAF = Material("#C3EA7C", "#6BB944", "#36862F", "#1D4E20")
STONE = Material("#DEDFD8", "#AEB2AB", "#838A85", "#4D5551")
SLATE = Material("#7787A6", "#3B4661", "#1D2338", "#10131F")
SNOW = Material("#FFFFFF", "#F8F9FA", "#CDD6E0", "#46505F")

WHITE = "#FFFFFF"
INK = "#4A2F1B"
SHADOW = "#0B1F1A"
SUNLIGHT = "#FFE9A0"


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from one "#RRGGBB" to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def tinted(material, colour, amount):
    """A material with its surface moved towards a colour; the outline stays."""
    return Material(*(mix(tone, colour, amount) for tone in material[:3]), material.line)
