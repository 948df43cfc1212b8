"""The tile set: bodies, markers and faces, all centred on the centre of the face."""

from _draw import Atlas, blurred, circle, fill, glint, rect, shadowed, solid, stroke, sunken
from _palette import BLUE, IVORY, JADE, WHITE, Material
from _tile_body import FACE, block, cast_shadow, golden_block
from _tile_faces import faces

BODY_SIZE = (240, 316)
FACE_SIZE = (156, 208)
MARKER_SIZE = (212, 266)
SHADE_SIZE = (312, 392)


def carved(face):
    """Enamel lies in a groove, whose lower lip catches the light."""
    return shadowed(face, 2, 0.4, 0.95, WHITE)


def marker(material, wash):
    """A glowing frame to lay over a face; `wash` is how strongly it colours the face."""
    halo = blurred(stroke(FACE, material.base, 20), 5.5)
    frame = stroke(FACE, material.dark, 12) + stroke(FACE, material.base, 9) + stroke(FACE, material.light, 3.5)
    return fill(FACE, material.base, wash) + halo + frame


def layer_shade():
    """Lies under a whole layer, so that it darkens what is below on every side but never a neighbour."""
    return blurred(fill(rect(-91, -117, 203, 271, 30), "#06201A", 0.62), 14)


def main():
    atlas = Atlas("atlas_tiles_1")
    atlas.add("tex_bg_white", *BODY_SIZE, cast_shadow() + block())
    atlas.add("tex_bg_golden", *BODY_SIZE, cast_shadow() + golden_block())
    atlas.add("tex_tile_shade", *SHADE_SIZE, layer_shade())
    selected = Material("#E6FFC4", "#5FE84F", "#1B9A34", JADE.line)
    hinted = Material(WHITE, "#45CCFF", "#1683DB", BLUE.line)
    atlas.add("tex_tile_selected", *MARKER_SIZE, marker(selected, 0.2))
    atlas.add("tex_tile_hint", *MARKER_SIZE, marker(hinted, 0.1) + glint(78, -104, 26) + glint(-80, 104, 20))
    for kind, face in enumerate(faces(), start=1):
        atlas.add(f"icon{kind}", *FACE_SIZE, carved(face))
    atlas.add("tex_help_selected", 40, 40, solid(circle(0, 0, 16), JADE, 2, 3))
    atlas.add("tex_help_unselect", 40, 40, sunken(circle(0, 0, 14), IVORY.dark, IVORY.line, 4))


if __name__ == "__main__":
    main()
