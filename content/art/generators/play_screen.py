"""The furniture of the play screen: its signboards, the item dock, and the marks of the tutorials."""

from _draw import (
    Atlas, box, circle, cord, fading, fill, gloss, inked, linear, lit, mirrored, petal, place, polygon, radial, rect,
    rim, shadowed, solid, stroke, sunken,
)
from _glyphs import raised_glyph
from _motifs import blossom, leaf
from _palette import DEEP_JADE, GOLD, IVORY, JADE, PINK, RED, SHADOW, STONE, WHITE, mix

GILT = linear(GOLD.light, GOLD.base, GOLD.dark)
LACQUER = linear(mix(DEEP_JADE.light, DEEP_JADE.base, 0.5), DEEP_JADE.base, DEEP_JADE.dark)


def gilt_board(width, height, radius, paint, shade):
    """A lacquered board in a gilt rim, centred on the origin."""
    face = box(width - 14, height - 14, radius - 7)
    shine = fill(rect(20 - width / 2, 11 - height / 2, width - 40, height * 0.36, radius / 2), fading(WHITE, 0.16))
    frame = solid(box(width, height, radius), GOLD, 3, 3, GILT)
    return frame + inked(face, paint, GOLD.line, 1.5) + rim(face, shade, 1, 5, 0.5) + shine


def leaf_fan(material):
    """Three leaves that spread to the left of the origin."""
    spread = ((-48, 36), (-132, 36), (-90, 44))
    return "".join(place(solid(petal(length, 24), material, 2, 2), turn=turn) for turn, length in spread)


def level_sign(cloth):
    paint = linear(mix(cloth.light, cloth.base, 0.55), cloth.base, cloth.dark)
    return shadowed(mirrored(place(leaf_fan(GOLD), -146, 0)) + gilt_board(332, 96, 40, paint, cloth.line), 5, 3)


def score_tray():
    """Hangs from the level sign: the score on the left, and two beds for the last pair on the right."""
    links = mirrored(cord("M-110 -92V-56", GOLD, 9))
    beds = "".join(sunken(rect(x - 39, -42, 78, 104, 13), "#093A30", "#031A15") for x in (75, 167))
    divider = stroke("M10 -32V52", GOLD.base, 2.5, 0.6)
    return shadowed(links + place(gilt_board(484, 144, 44, LACQUER, DEEP_JADE.line), 0, 10) + divider + beds, 5, 3)


def item_dock():
    sprig = place(leaf(54, 28, JADE), turn=-40) + place(leaf(54, 28, JADE), turn=-135) + place(blossom(PINK), scale=0.9)
    return shadowed(gilt_board(960, 124, 62, LACQUER, DEEP_JADE.line) + mirrored(place(sprig, -462, 0)), 6, 4)


def item_button(face):
    """A dish in a gilt ring, standing on its thickness."""
    dish = circle(0, -4, 72)
    thickness = shadowed(inked(circle(0, 4, 84), mix(GOLD.dark, GOLD.line, 0.35), GOLD.line, 3), 4, 3, 0.45)
    paint = radial((0, face.light), (0.65, face.base), (1, face.dark), centre=(0.42, 0.38), radius=0.66)
    ring = solid(circle(0, -4, 84), GOLD, 3, 4, GILT)
    return thickness + ring + inked(dish, paint, GOLD.line, 2) + rim(dish, face.dark, 2, 7, 0.6)


def lock_plate():
    return solid(box(148, 50, 22), DEEP_JADE, 3, 2, linear(DEEP_JADE.dark, DEEP_JADE.line))


def infinity():
    loop = "M0 0C10 -18 34 -18 34 0C34 18 10 18 0 0C-10 -18 -34 -18 -34 0C-34 18 -10 18 0 0Z"
    return stroke(loop, JADE.line, 15) + stroke(loop, WHITE, 8)


def guide_arrow():
    """Points down."""
    outline = polygon([(-22, -52), (22, -52), (22, -4), (52, -4), (0, 56), (-52, -4), (-22, -4)], 0.16)
    return shadowed(solid(outline, GOLD, 4, 5, lit(GOLD)) + gloss(-9, -32, 5, 13, 0))


def slide_arrow():
    """Points right, the way a free tile could slide out."""
    outline = polygon([(-30, -13), (0, -13), (0, -30), (34, 0), (0, 30), (0, 13), (-30, 13)], 0.14)
    return shadowed(solid(outline, JADE, 3, 3))


def verdict(symbol, material):
    disc = shadowed(inked(circle(0, 0, 36), WHITE, material.line, 2), 3, 2) + fill(circle(0, 0, 31), lit(material))
    return disc + place(raised_glyph(symbol, WHITE, material.line), scale=0.62)


def strip():
    """A length of the band that crosses the screen during a shuffle; it stretches sideways."""
    shade = fill(rect(-40, 96, 80, 15), fading(SHADOW, 0.45))
    edge = cord("M-60 94H60", GOLD, 10, 2) + stroke("M-60 79H60", GOLD.base, 2, 0.6)
    return shade + fill(rect(-40, -96, 80, 192), LACQUER) + edge + place(edge, scale=(1, -1))


def main():
    atlas = Atlas("atlas_game_view")
    atlas.add("tex_level_sign", 400, 124, level_sign(RED))
    atlas.add("tex_date_sign", 400, 124, level_sign(JADE))
    atlas.add("tex_score_tray", 508, 200, score_tray())
    atlas.add("tex_item_dock", 1040, 156, item_dock())
    atlas.add("tex_item_button", 192, 204, item_button(IVORY))
    atlas.add("tex_item_button_locked", 192, 204, item_button(STONE))
    atlas.add("tex_lock_plate", 156, 58, lock_plate())
    atlas.add("tex_infinity", 88, 48, infinity())
    atlas.add("tex_guide_arrow", 124, 136, guide_arrow())
    atlas.add("tex_slide_arrow", 84, 80, slide_arrow())
    atlas.add("tex_mark_yes", 88, 88, verdict("tick", JADE))
    atlas.add("tex_mark_no", 88, 88, verdict("close", RED))
    atlas.add("tex_shuffle_strip", 48, 222, strip(), borders=(16, 0, 16, 0))


if __name__ == "__main__":
    main()
