/*
 * Sets the drawing order of a flying coin and gives it a swing of its own. The swing moves `body`,
 * not the coin's own transform, so it can run alongside a flight of the whole coin.
 */
#include "screens/game/rewards/FlyCoinItem.h"

#include "engine/scene/Fields.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

constexpr int kCoinOrder = 800;
constexpr float kOutwardShare = 0.3f;  // Of the flight.

// Order 799 against the coin's 800 on the same layer.
void PutBehindCoin(EffectRenderer& effect) {
    effect.sortingLayer = SortingLayer::Tile;
    effect.sortingOrder = kCoinOrder - 1;
}

}  // namespace

void FlyCoinItem::Bind(Fields& fields) {
    fields(FIELD(canvas));
    fields(FIELD(tr));
    fields.Optional(FIELD(par1));
    fields(FIELD(body));
}

void FlyCoinItem::SetDefaultSorting() {
    CorvaneAPIExtension::SetLayer(canvas, "Tile", kCoinOrder);
    PutBehindCoin(*tr);
    if (par1) PutBehindCoin(*par1);
}

Tween FlyCoinItem::Stray(Vec2 offset, float seconds) {
    body->SetAnchoredPosition(Vec2(0.0f));
    return Sequence(*this)
        .Append(AnchoredMoveTo(body, offset, seconds * kOutwardShare).Ease(Ease::OutCubic))
        .Append(AnchoredMoveTo(body, Vec2(0.0f), seconds * (1.0f - kOutwardShare)).Ease(Ease::InQuad));
}

}  // namespace Corvane::UI
