"""Rewards as the player sees them: items, shop goods, boxes and the pictures of the pass."""

from _draw import Atlas, circle, glint, inked, lit, place, rim, scallop, shadowed, solid
from _items import ITEMS
from _palette import BLUE, GOLD, IVORY, JADE, PLUM, RED, WOOD, tinted
from _treasure import bowl, closed_chest, gift, open_chest, purse, stacks, standing_coin, ticket

ITEM_SIZE = 180
CELL_ITEM_SIZE = 124
GOODS_SIZE = (320, 260)
BOX_SIZE = (360, 340)
BOX_SCALE = 1.3
PAIRS = (
    "bomb_coin", "hint_bomb", "light_bomb", "shuffle_bomb", "light_coin",
    "light_hint", "shuffle_light", "shuffle_hint", "shuffle_coin", "hint_coin",
)


def item(name, x, y, scale, turn=0):
    return shadowed(place(ITEMS[name](), x, y, scale, turn), 3, 2)


def spilled(spread, y):
    """Coins on the ground on both sides of a container."""
    return stacks((-spread, y - 6, 4), (spread, y - 8, 3), (-spread + 30, y + 6, 1), (spread - 22, y + 6, 2))


def coin_piles():
    """Six heaps, each richer than the last."""
    few = stacks((-24, 26, 3)) + standing_coin(28, 12, 12)
    some = stacks((0, 12, 7), (-48, 34, 4), (50, 30, 3)) + standing_coin(10, 30, 10)
    many = stacks((-26, 14, 9), (36, 16, 7), (-72, 42, 5), (78, 44, 4), (-16, 54, 4), (-58, 66, 1))
    return (
        place(few, 0, 0, 1.5) + glint(-56, -14, 18),
        place(some, 0, 10, 1.4) + glint(34, -74, 20),
        place(many + standing_coin(34, 48, 12), 0, 4, 1.25) + glint(-64, -100, 20) + glint(108, -8, 14),
        place(purse(RED), 0, 8, 1.08) + spilled(96, 92) + glint(44, -88, 20),
        place(bowl(JADE), 0, 2, 1.1) + spilled(112, 92) + glint(-48, -66, 20) + glint(70, -42, 14),
        place(open_chest(RED), 0, 6, 0.98) + spilled(118, 92) + glint(-48, -56, 22) + glint(60, -40, 16),
    )


def packs():
    """Six bundles of items and coins, each richer than the last."""
    pair = item("hint", -92, 22, 0.7, -18) + item("bomb", 96, 26, 0.66)
    fan = (
        item("light", 100, -26, 0.6) + item("shuffle", -96, -26, 0.54, -14)
        + item("hint", -38, -62, 0.62, -12) + item("bomb", 40, -62, 0.62)
    )
    hoard = stacks((-122, 70, 7), (122, 70, 6))
    return (
        pair + place(purse(JADE), 0, 22, 0.92) + stacks((-78, 96, 3), (84, 96, 2)),
        pair + place(gift(BLUE, GOLD), 0, 20, 1.1) + spilled(100, 94),
        place(fan, 0, 22, 0.94) + place(bowl(RED), 0, 28, 0.9) + spilled(96, 94),
        place(open_chest(WOOD, fan), 0, 16, 0.88) + stacks((-108, 98, 2), (110, 98, 1)),
        place(open_chest(JADE, fan), 0, 10, 0.94) + spilled(116, 94) + glint(96, -96, 18),
        hoard + place(open_chest(PLUM, fan), 0, 4, 1) + spilled(120, 94) + standing_coin(-52, 86, -12)
        + glint(106, -98, 22) + glint(-112, -84, 16),
    )


def stage_badge(ring, field):
    """A rosette that carries a stage's number."""
    centre = circle(0, 0, 41)
    face = inked(centre, lit(field), ring.line, 1.5) + rim(centre, field.dark, 1, 5, 0.6)
    return shadowed(place(solid(scallop(50, 12), ring, 2.5, 3) + face, 0, -2), 3, 1.6)


def add_items():
    common, cells = Atlas("atlas_common"), Atlas("atlas_calendar_challenge")
    for name in ITEMS:
        common.add(f"tex_shop_{name}", ITEM_SIZE, ITEM_SIZE, item(name, 0, -1, 0.98))
        cells.add(f"tex_shop_{name}", CELL_ITEM_SIZE, CELL_ITEM_SIZE, item(name, 0, -1, 0.66))


def add_boxes():
    common = Atlas("atlas_common")
    common.add("tex_box_closed", *BOX_SIZE, shadowed(place(closed_chest(RED), 0, 0, BOX_SCALE), 5, 3))
    for name, paper, band in (("red", RED, GOLD), ("jade", JADE, GOLD)):
        common.add(f"tex_gift_{name}", ITEM_SIZE, ITEM_SIZE, shadowed(gift(paper, band)))


def add_shop():
    shop = Atlas("atlas_extra_shop")
    for prefix, pictures in (("coins", coin_piles()), ("pack", packs())):
        for number, picture in enumerate(pictures, start=1):
            shop.add(f"tex_shop_{prefix}_{number}", *GOODS_SIZE, shadowed(picture))


def add_pass():
    atlas = Atlas("atlas_pass")
    boxes = (closed_chest(WOOD), closed_chest(BLUE, RED), closed_chest(PLUM) + glint(84, -74, 30))
    for number, chest in enumerate(boxes, start=1):
        atlas.add(f"tex_pass_main_box_{number}", 204, 180, shadowed(place(chest, 0, -4, 0.76)))
    for pair in PAIRS:
        behind, ahead = pair.split("_")
        picture = item(behind, -42, -16, 0.8, -8) + item(ahead, 46, 20, 0.64 if ahead == "coin" else 0.76)
        atlas.add(f"tex_{pair}", 240, 190, picture)
    atlas.add("tex_pass_main_reach", 124, 124, stage_badge(GOLD, tinted(JADE, JADE.dark, 0.35)))
    atlas.add("tex_pass_main_unreach", 124, 124, stage_badge(tinted(IVORY, WOOD.light, 0.4), IVORY))
    for name, paper, ink in (("tex_pass_ticket", GOLD, RED), ("tex_pass_ticket_free", IVORY, JADE)):
        atlas.add(name, 380, 280, shadowed(place(ticket(paper, ink), scale=1.5), 6, 4))


if __name__ == "__main__":
    add_items()
    add_boxes()
    add_shop()
    add_pass()
