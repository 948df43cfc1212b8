/*
 * Fills a reward cell from a table with one row a type, which gives the sprite, the text before
 * the count and the place of the count.
 */
#include "screens/game/rewards/CommonItem1.h"

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

struct Look {
    ItemType type;
    const char* sprite;
    const char* prefix;
    Vec2 countPosition;
};

// Three of an item read "x3" and three coins "3". The position belongs to the row because the
// coins' count sits lower than the items' counts and at x 0.
const Look kLooks[] = {
    {ItemType::Bomb, "tex_shop_bomb", "x", {36.0f, -32.3f}},
    {ItemType::Hint, "tex_shop_hint", "x", {21.1f, -34.8f}},
    {ItemType::Shuffle, "tex_shop_shuffle", "x", {21.7f, -38.5f}},
    {ItemType::Light, "tex_shop_light", "x", {21.7f, -33.5f}},
    {ItemType::Coin, "tex_shop_coin", "", {0.0f, -77.0f}},
};

}  // namespace

void CommonItem1::Bind(Fields& fields) {
    fields(FIELD(icon));
    fields(FIELD(txtCount));
    fields(FIELD(numTrans));
}

// Sprite, text and position are set together, so a reused cell keeps nothing of its former type.
void CommonItem1::SetData(ItemType type, uint16_t count) {
    for (const Look& look : kLooks) {
        if (look.type != type) continue;
        CorvaneAPIExtension::SetSprite(icon, look.sprite, Res::ATLAS_CALENDAR_CHALLENGE);
        txtCount->text = look.prefix + I18N::FormatN0(count);
        numTrans->SetAnchoredPosition(look.countPosition);
    }
}

}  // namespace Corvane::UI
