"""The pieces that windows are laid out from: panels, cards, ribbons, buttons, bars and toggles."""

from _draw import (
    Atlas, blurred, box, circle, cord, faded, fading, fill, gloss, glow, inked, linear, lit, mirrored, petal, place,
    polar, polygon, rect, rim, shadowed, solid, stroke, sunken, whorl,
)
from _glyphs import GLYPHS, glyph, raised_glyph
from _palette import BLUE, DEEP_JADE, GOLD, IVORY, JADE, PLUM, RED, SHADOW, STONE, WHITE, Material, mix, tinted

# Darker than coin gold, so that a white label reads on it.
AMBER = Material("#FFDF70", "#F7AE26", "#D2770F", GOLD.line)
BUTTON_TONES = {"jade": JADE, "gold": AMBER, "red": RED, "ivory": IVORY, "blue": BLUE}
CARD_TONES = {
    "ivory": Material(WHITE, "#FFFAEC", "#E9D5A8", "#C3A36A"),
    "jade": Material("#E9FAEC", "#C5EBCF", "#86C7A0", "#4C9C75"),
    "gold": Material("#FFF7D2", "#FFE291", "#EDB647", "#C4861F"),
    "red": Material("#FFEEE6", "#FDCDBD", "#EB9A85", "#C4604F"),
    "blue": Material("#EDF9FF", "#C6E6F8", "#8CBEE0", "#558DB8"),
    "plum": Material("#F8F0FF", "#E1CDF5", "#B99BDB", "#8866B3"),
    "grey": Material("#EEEBE2", "#DEDACD", "#BDB8A8", "#9C9684"),
    "dark": DEEP_JADE,
}
TASK_ROWS = {"uncompleted": "ivory", "completed": "gold", "collect": "jade"}
READY_BUTTONS = {
    "close": RED, "back": JADE, "pause": JADE, "settings": JADE, "home": JADE, "restart": JADE,
    "help": AMBER, "info": AMBER, "plus": JADE, "left": JADE, "right": JADE,
}


def cloud_corner():
    """A gilt scroll that hugs a top-left corner at the origin."""
    arm = "M9 30C7 48 9 62 20 62C29 62 29 50 21 50"
    scrolls = cord(arm, GOLD, 5, 1.5)
    leaves = "".join(
        place(solid(petal(length, 15), GOLD, 1.5, 2), 15, 15, turn=angle)
        for angle, length in ((92, 27), (178, 27), (135, 33))
    )
    bead = solid(circle(15, 15, 7), RED, 1.5, 2)
    return scrolls + place(scrolls, scale=(1, -1), turn=90) + leaves + bead


def panel(paper):
    """A sheet in a jade frame with gilt corners."""
    frame, sheet = rect(-138, -144, 276, 272, 56), rect(-118, -124, 236, 232, 38)
    base = shadowed(inked(rect(-138, -136, 276, 274, 56), DEEP_JADE.dark, DEEP_JADE.line, 3), 6, 4, 0.45)
    corners = mirrored(place(cloud_corner(), -128, -134) + place(cloud_corner(), -128, 118, (1, -1)))
    return (
        base
        + solid(frame, DEEP_JADE, 3, 5, linear("#2FA07C", "#187A5E"))
        + inked(rect(-123, -129, 246, 242, 43), linear(GOLD.light, GOLD.base, GOLD.base), DEEP_JADE.line, 1.5)
        + inked(sheet, linear(paper.light, paper.base), GOLD.dark, 1)
        + rim(sheet, paper.dark, 0, 10, 0.6)
        + corners
    )


def card(tone):
    face = rect(-58, -61, 116, 112, 28)
    base = shadowed(inked(rect(-58, -55, 116, 113, 28), tone.dark, tone.line, 2), 3, 1.8, 0.22)
    top = stroke(face, tone.line, 4) + fill(rect(-58, -40, 116, 98, 28), tone.dark)
    return base + top + fill(face, linear(tone.light, tone.base)) + rim(face, WHITE, 1.5, 4, 0.6)


def ribbon(cloth):
    """A title band with folded swallow tails; only its middle stretches."""
    tail = "M-140 -30H-232L-206 16L-232 62H-140Z"
    trim = stroke("M-140 -20H-226M-140 52H-226", GOLD.base, 3)
    ends = solid(tail, tinted(cloth, cloth.dark, 0.55), 3, 3, detail=trim)
    ends += inked("M-180 40L-140 62V36Z", cloth.line, cloth.line)
    band = rect(-182, -68, 364, 112, 14)
    piping = "".join(cord(f"M-190 {y}H190", GOLD, 4.5, 0.8) for y in (-57, 32))
    shine = fill(rect(-182, -52, 364, 38), fading(WHITE, 0.16, 0.03))
    paint = linear(mix(cloth.light, cloth.base, 0.5), cloth.base, mix(cloth.base, cloth.dark, 0.7))
    return shadowed(mirrored(ends) + solid(band, cloth, 3, 3, paint, piping + shine), 5, 3)


def key_cap(outline, tone, shine, pressed):
    """A button's face standing on its thickness; a pressed one has sunk and lost some light."""
    travel = 8 if pressed else 0
    surface = tinted(tone, tone.dark, 0.3) if pressed else tone
    body = "".join(place(stroke(outline, tone.line, 6), 0, y) for y in (travel, 6 + travel / 2, 12))
    body += place(fill(outline, mix(tone.dark, tone.line, 0.3)), 0, 12)
    paint = linear((0, surface.light), (0.5, surface.base), (1, mix(surface.base, surface.dark, 0.4)))
    face = fill(outline, paint) + rim(outline, surface.light, -1, -4, 0.6) + rim(outline, WHITE, 1.5, 4, 0.75)
    return shadowed(body, 3, 2) + place(face + faded(shine, 0.5 if pressed else 1), 0, travel)


def wide_button(tone, pressed=False):
    shine = fill(rect(-66, -55, 132, 44, 22), fading(WHITE, 0.3, 0.04)) + gloss(-54, -45, 11, 5.5, -38, 0.95)
    return key_cap(rect(-78, -64, 156, 110, 40), tone, shine, pressed)


def round_button(tone, pressed=False, symbol=None):
    """A jewel in a gilt ring."""
    travel = 5 if pressed else 0
    surface = tinted(tone, tone.dark, 0.35) if pressed else tone
    base = shadowed(inked(circle(0, 2, 55), mix(GOLD.dark, GOLD.line, 0.35), GOLD.line, 2.5), 3, 1.8)
    jewel = circle(0, -4, 46)
    top = solid(circle(0, -4, 55), GOLD, 2, 3) + inked(jewel, lit(surface, (0.2, 1)), tone.line, 1.5)
    top += rim(jewel, surface.light, -1, -4, 0.55)
    top += fill("M-39 -13C-34 -57 34 -57 39 -13C18 -22 -18 -22 -39 -13Z", fading(WHITE, 0.4, 0.06))
    if symbol:
        top += place(raised_glyph(symbol, WHITE, mix(tone.dark, tone.line, 0.5)), 0, -5, 0.88)
    return base + place(top, 0, travel)


def pill():
    shape = box(120, 68, 34)
    return fill(shape, "#082B24", 0.78) + rim(shape, "#000000", 0, 7, 0.35) + stroke(shape, "#E9CB7E", 3)


def bar_fill(tone):
    shape = box(318, 34, 17)
    shine = fill(rect(-149, -13, 298, 11, 5.5), fading(WHITE, 0.6, 0.15))
    return fill(shape, lit(tone, (0, 1))) + rim(shape, tone.dark, 0, -4, 0.7) + shine


def switch(tone):
    shape = box(152, 72, 36)
    return stroke(shape, tone.line, 5) + fill(shape, linear(tone.base, tone.light)) + rim(shape, tone.line, 2, 9, 0.45)


def checkbox():
    shape = box(64, 64, 16)
    return stroke(shape, IVORY.line, 6) + fill(shape, IVORY.light) + rim(shape, IVORY.dark, 3, 8, 0.8)


def badge(tone):
    return shadowed(inked(box(54, 52, 26), WHITE, tone.line, 1) + fill(box(46, 44, 22), lit(tone, (0, 1))), 2, 1.2)


def bubble():
    shape = rect(-60, -58, 120, 110, 32)
    return shadowed(inked(shape, IVORY.light, IVORY.line, 3), 4, 2.2, 0.3)


def bubble_tail():
    """Points down; its top 12 units lie over the bubble's edge and hide the outline there."""
    sides = "M-26 -8.5C-14 -8.5 -8 8 0 17C8 8 14 -8.5 26 -8.5"
    return fill(sides + "V-20H-26Z", IVORY.light) + stroke(sides, IVORY.line, 3)


def rays():
    def beam(half_angle, length):
        outline = polygon([(0, 0), polar(length, -half_angle), polar(length, half_angle)])
        return fill(outline, linear((0, WHITE, 0), (0.55, WHITE, 0.5), (1, WHITE, 1)))

    return blurred(whorl(beam(7, 250), 10) + faded(whorl(beam(3.5, 205), 10, 18), 0.7), 2) + glow(0, 0, 150)


def divider():
    thread = fill("M-44 -2.5L-276 0L-44 2.5Z", GOLD.dark) + fill(circle(-40, 0, 5), GOLD.dark)
    petals = "".join(
        place(solid(petal(length, 15), GOLD, 1.2, 1.5), 0, 14, turn=angle)
        for angle, length in ((-72, 28), (72, 28), (-38, 29), (38, 29), (0, 33))
    )
    return mirrored(thread) + petals


def tag(tone):
    """A small plate for a price cut, a count or a short label."""
    return shadowed(solid(rect(-42, -28, 84, 52, 18), tone, 2.5, 3, lit(tone, (0, 1))), 2, 1.4)


def selection_frame():
    shape = box(108, 108, 28)
    return blurred(stroke(shape, GOLD.base, 12), 3) + cord(shape, GOLD, 8, 1.5)


def add_surfaces(atlas):
    atlas.add("tex_panel", 304, 312, panel(IVORY), (104, 100, 104, 116))
    atlas.add("tex_panel_dark", 304, 312, panel(tinted(DEEP_JADE, DEEP_JADE.line, 0.55)), (104, 100, 104, 116))
    atlas.add("tex_well", 104, 104, sunken(box(100, 98, 28), "#EEDFBA", "#B9985C", 7), (40,) * 4)
    atlas.add("tex_well_dark", 104, 104, sunken(box(100, 98, 28), "#0C4337", SHADOW, 7), (40,) * 4)
    for name, tone in CARD_TONES.items():
        atlas.add(f"tex_card_{name}", 128, 136, card(tone), (44, 44, 44, 52))
    for name, cloth in (("red", RED), ("jade", JADE), ("gold", AMBER), ("plum", PLUM)):
        atlas.add(f"tex_ribbon_{name}", 484, 152, ribbon(cloth), (120, 0, 120, 0))
    for name, tone in (("red", RED), ("jade", JADE), ("gold", AMBER)):
        atlas.add(f"tex_tag_{name}", 96, 64, tag(tone), (28, 26, 28, 30))
    atlas.add("tex_pill", 124, 72, pill(), (38, 35, 38, 35))
    atlas.add("tex_bubble", 136, 128, bubble(), (44, 42, 44, 48))
    atlas.add("tex_bubble_tail", 56, 40, bubble_tail())
    atlas.add("tex_frame_selected", 136, 136, selection_frame(), (48,) * 4)
    atlas.add("tex_divider", 560, 44, divider())


def add_buttons(atlas):
    borders = (56, 52, 56, 64)
    for name, tone in BUTTON_TONES.items():
        for suffix, pressed in (("", False), ("_pressed", True)):
            atlas.add(f"tex_btn_{name}{suffix}", 172, 136, wide_button(tone, pressed), borders)
            atlas.add(f"tex_round_{name}{suffix}", 124, 128, round_button(tone, pressed))
    atlas.add("tex_btn_disabled", 172, 136, wide_button(STONE), borders)
    atlas.add("tex_round_disabled", 124, 128, round_button(STONE))
    for name, tone in READY_BUTTONS.items():
        atlas.add(f"tex_btn_{name}", 124, 128, round_button(tone, symbol=name))
    for name in GLYPHS:
        atlas.add(f"tex_glyph_{name}", 72, 72, shadowed(glyph(name, WHITE), 2, 0.8, 0.4))


def add_controls(atlas):
    track = box(90, 42, 21)
    groove = inked(track, "#1B4A3E", DEEP_JADE.line, 2) + rim(track, "#000000", 0, 7, 0.45)
    atlas.add("tex_bar_track", 96, 48, groove, (25, 23, 25, 23))
    atlas.add("tex_bar_track_light", 96, 48, sunken(track, "#DCC797", IVORY.line), (25, 23, 25, 23))
    for name, tone in (("jade", JADE), ("gold", GOLD), ("red", RED), ("blue", BLUE)):
        atlas.add(f"tex_bar_fill_{name}", 320, 36, bar_fill(tone), (18, 17, 18, 17))
    atlas.add("tex_switch_on", 160, 80, switch(JADE))
    atlas.add("tex_switch_off", 160, 80, switch(Material("#D9CDB0", "#B9AB8A", "", "#776748")))
    atlas.add("tex_switch_knob", 84, 84, shadowed(solid(circle(0, -1, 33), IVORY, 2, 5), 3, 1.8))
    tick = place(raised_glyph("tick", JADE.base, JADE.line), 3, -4, 0.95)
    atlas.add("tex_checkbox", 76, 76, checkbox())
    atlas.add("tex_checkbox_on", 76, 76, checkbox() + tick)
    atlas.add("tex_tick", 104, 96, shadowed(place(glyph("tick", WHITE, 6) + cord(GLYPHS["tick"][1], JADE, 13), 0, -2,
                                                 1.25), 2, 1.5))
    atlas.add("tex_badge", 64, 64, badge(RED), (31,) * 4)
    atlas.add("tex_badge_jade", 64, 64, badge(JADE), (31,) * 4)
    atlas.add("tex_badge_alert", 64, 64, badge(RED) + place(glyph("alert", WHITE), scale=0.52))


def add_tintables(atlas):
    atlas.add("tex_white", 16, 16, fill(box(16, 16), WHITE), (4,) * 4)
    atlas.add("tex_white_rect", 72, 72, fill(box(72, 72, 28), WHITE), (30,) * 4)
    atlas.add("tex_white_circle", 128, 128, fill(circle(0, 0, 63), WHITE))
    atlas.add("tex_white_ring", 128, 128, stroke(circle(0, 0, 57), WHITE, 12))
    atlas.add("tex_fade", 16, 128, fill(box(16, 128), fading(WHITE, 1)))
    atlas.add("tex_glow", 256, 256, glow(0, 0, 128), density=0.5)
    atlas.add("tex_rays", 512, 512, rays(), density=0.5)


def main():
    common = Atlas("atlas_common")
    for add in (add_surfaces, add_buttons, add_controls, add_tintables):
        add(common)
    tasks = Atlas("atlas_calendar_challenge")
    for state, tone in TASK_ROWS.items():
        tasks.add(f"tex_task_{state}_item_bg", 128, 136, card(CARD_TONES[tone]), (44, 44, 44, 52))


if __name__ == "__main__":
    main()
