"""One-colour symbols for buttons and labels, each within 64 units round the origin."""

from _draw import around, circle, cutout, fill, place, polar, polygon, rect, star, stroke

_SPEAKER = "M-27 -9H-17L-3 -22V22L-17 9H-27Z"
_PLAY = polygon([(-17, -28), (30, 0), (-17, 28)], 0.16)


def _gear():
    tooth = ((22, -15), (31, -10), (31, 10), (22, 15))
    points = [polar(radius, angle + offset) for angle in around(8) for radius, offset in tooth]
    return polygon(points, 0.3) + circle(0, 0, 10)


# Name: (filled outline, stroked path, stroke width).
GLYPHS = {
    "close": ("", "M-18 -18L18 18M18 -18L-18 18", 13),
    "back": ("", "M-3 -21L-24 0L-3 21M-22 0H24", 12),
    "pause": (rect(-21, -24, 16, 48, 6) + rect(5, -24, 16, 48, 6), "", 0),
    "play": (_PLAY, "", 0),
    "settings": (_gear(), "", 0),
    "help": (circle(0, 24, 7), "M-14 -13C-14 -30 15 -30 15 -13C15 -2 0 -3 0 8", 11),
    "info": (circle(0, -22, 7.5), "M-7 -4H1V23M-9 24H11", 10),
    "alert": (circle(0, 23, 7.5) + polygon([(-9, -30), (9, -30), (5, 10), (-5, 10)], 0.25), "", 0),
    "plus": ("", "M-21 0H21M0 -21V21", 13),
    "minus": ("", "M-21 0H21", 13),
    "home": ("M0 -22L21 -3V22Q21 27 16 27H7V9H-7V27H-16Q-21 27 -21 22V-3Z", "M-27 0L0 -24L27 0", 9),
    "restart": (polygon([(28, -29), (29, -1), (2, -5)], 0.12), "M21 11A23 23 0 1 1 15 -15", 10),
    "sound": (_SPEAKER, _SPEAKER + "M8 -10Q15 0 8 10M17 -21Q34 0 17 21", 6),
    "music": (
        circle(-18, 19, 10.5) + circle(15, 13, 10.5) + "M-11 -21L22 -27V-13L-11 -7Z",
        "M-11 19V-21L22 -27V13",
        7,
    ),
    "bell": (
        "M0 -25C27 -25 14 3 26 12Q30 19 22 19H-22Q-30 19 -26 12C-14 3 -27 -25 0 -25ZM-8 22H8A8 8 0 0 1 -8 22Z",
        "M0 -27V-24",
        8,
    ),
    "vibrate": (rect(-15, -28, 30, 56, 7) + rect(-9, -20, 18, 36, 2), "M-23 -14V14M23 -14V14M-30 -6V6M30 -6V6", 4.5),
    "mail": ("M-29 -12L0 10L29 -12V16Q29 22 23 22H-23Q-29 22 -29 16ZM-27 -19Q-26 -22 -22 -22H22Q26 -22 27 -19L0 2Z",
             "", 0),
    "star": (star(35, 17), "", 0),
    "heart": ("M0 27C-46 -3 -22 -38 0 -14C22 -38 46 -3 0 27Z", "", 0),
    "lock": (rect(-23, -6, 46, 35, 8) + "M-3 20V13A6 6 0 1 1 3 13V20Z", "M-13 -5V-13A13 13 0 0 1 13 -13V-5", 8),
    "tick": ("", "M-22 2L-7 17L23 -17", 13),
    "left": ("", "M9 -22L-13 0L9 22", 13),
    "right": ("", "M-9 -22L13 0L-9 22", 13),
    "up": ("", "M-22 9L0 -13L22 9", 13),
    "down": ("", "M-22 -9L0 13L22 -9", 13),
    "video": (rect(-30, -19, 60, 45, 9) + polygon([(-9, -10), (15, 3.5), (-9, 17)], 0.12), "M-11 -29L0 -19L11 -29", 5),
    "clock": ("", circle(0, 0, 26) + "M0 -14V1L10 8", 7.5),
    "edit": ("M-27 27L-23 10L5 -18L18 -5L-10 23ZM9 -22L14 -27Q17 -30 20 -27L27 -20Q30 -17 27 -14L22 -9Z", "", 0),
    "shield": (
        "M0 -30Q12 -22 26 -21C27 6 20 21 0 31C-20 21 -27 6 -26 -21Q-12 -22 0 -30Z"
        "M-15 1L-4 13L16 -9L11 -14L-4 3L-10 -4Z",
        "",
        0,
    ),
    "document": (
        "M-17 -29H8L23 -14V23Q23 29 17 29H-17Q-23 29 -23 23V-23Q-23 -29 -17 -29Z"
        + rect(-13, -12, 16, 5, 2.5) + rect(-13, 0, 26, 5, 2.5) + rect(-13, 12, 26, 5, 2.5),
        "",
        0,
    ),
    "globe": ("", circle(0, 0, 27) + "M0 -27C-18 -14 -18 14 0 27C18 14 18 -14 0 -27M-25 -9H25M-25 9H25", 5),
    "user": (circle(0, -14, 14) + "M-25 24C-25 -2 25 -2 25 24Q25 28 20 28H-20Q-25 28 -25 24Z", "", 0),
    "drop": ("M0 -30C8 -15 22 -4 22 8A22 22 0 0 1 -22 8C-22 -4 -8 -15 0 -30Z", "", 0),
}


def glyph(name, colour, grow=0):
    """A symbol in one colour, fattened on every side by `grow`."""
    area, path, width = GLYPHS[name]
    markup = cutout(area, colour) if area else ""
    if area and grow:
        markup += fill(area, colour) + stroke(area, colour, 2 * grow)
    return markup + (stroke(path, colour, width + 2 * grow) if path else "")


def raised_glyph(name, colour, line, edge=2.5):
    """A symbol that stands out of its button: outlined, with a thicker edge below."""
    outline = glyph(name, line, edge)
    return place(outline, 0.5, 3) + outline + glyph(name, colour)
