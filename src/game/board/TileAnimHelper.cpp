/*
 * Brings a board's tiles in with one shared sequence and closes the play screen again.
 * `PrepareLayersParam` has to run first: it lifts or shrinks the tiles, while the entry only says
 * where they end. Both steps ask `Drops()` on their own, so the setting must stay the same between
 * them, or tiles would stay lifted or at scale zero.
 */
#include "game/board/TileAnimHelper.h"

#include <map>

#include "engine/anim/Tweens.h"
#include "engine/reactive/Timers.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

constexpr float kFirstGrowSeconds = 0.35f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrowHeadStart = 0.1f;  // Of the lowest layer.
constexpr float kGrowStagger = 0.2f;

constexpr float kDropHeight = 50.0f;
constexpr float kRowStagger = 0.15f;
constexpr float kTileStagger = 0.06f;
constexpr float kLayerLag = 0.05f;  // A share of the layer's own time.

bool Drops() {
    return Player().AnimType() == AnimType::Drop;
}

void HandleGameScaleAnim(const TileLayerList& layers, const Sequence& entry) {
    for (size_t i = 0; i < layers.size(); ++i) {
        // Layer 1 starts at 0.3 s, just before the lowest layer ends at 0.35 s; layer 2 follows at
        // 0.5 s.
        const float start = i == 0 ? 0.0f : kGrowHeadStart + kGrowStagger * static_cast<float>(i);
        const float seconds = i == 0 ? kFirstGrowSeconds : kGrowSeconds;
        for (Tile* tile : layers[i]->PresentTiles()) {
            entry.Insert(start, ScaleTo(tile, FlatScale(1.0f), seconds).Ease(Ease::OutCirc));
        }
    }
}

Sequence DropLayer(const TileLayer& layer) {
    // `std::greater` puts the largest `IntY` first, so the top row falls first.
    std::map<int, TileList, std::greater<>> rows;
    for (Tile* tile : layer.PresentTiles()) rows[tile->IntY()].emplace_back(tile);

    const AnimationParam& fall = CustomParam::Instance()->tileDropAnimPram;
    Sequence drop(layer);
    float rowStart = 0.0f;
    for (const auto& [y, row] : rows) {
        float start = rowStart;
        for (Tile* tile : row) {
            drop.Insert(start,
                        LocalMoveYTo(tile, tile->OriginalPos().y, fall.Duration).Ease(fall.AnimationCurve));
            // Counted from zero, tile 3 of row 2 falls at 2 * 0.15 + 3 * 0.06 = 0.48 s, when row 3
            // has already begun at 0.45 s.
            start += kTileStagger;
        }
        rowStart += kRowStagger;
    }
    return drop;
}

/// A short layer waits, so that it lands after the one that it lies on.
void HandleGameDropAnim(const TileLayerList& layers, const Sequence& entry) {
    float start = 0.0f;
    std::optional<float> previousSeconds;
    for (const TileLayer* layer : layers) {
        const Sequence drop = DropLayer(*layer);
        const float seconds = drop.Duration();
        // Above a layer of 1.0 s, one of 0.6 s waits 0.4 + 0.03 s and so lands 0.03 s after it. A
        // longer layer waits just its lag.
        if (previousSeconds) start += std::max(0.0f, *previousSeconds - seconds) + kLayerLag * seconds;
        entry.Insert(start, drop);
        previousSeconds = seconds;
    }
}

}  // namespace

void TileAnimHelper::PrepareLayersParam(const TileLayerList& tileLayers) const {
    for (Tile* tile : PresentTiles(tileLayers)) {
        if (Drops()) {
            tile->transform().SetLocalPosition(tile->OriginalPos() + Vec3(0.0f, kDropHeight, 0.0f));
        } else {
            tile->transform().SetLocalScale(FlatScale(0.0f));
        }
    }
}

void TileAnimHelper::ExecuteTileLayerEnterAnim(const TileLayerList& tileLayers, Owner board,
                                               Action onAllAnimCompleted) const {
    Windows().OpenUIWindow(WindowKeys::GameViewUI, kInstant);
    // The handlers add to this sequence through a const reference, so its owner and callback cover
    // the tweens they insert.
    const Sequence entry = Sequence(std::move(board)).OnComplete(std::move(onAllAnimCompleted));
    Drops() ? HandleGameDropAnim(tileLayers, entry) : HandleGameScaleAnim(tileLayers, entry);
}

void TileAnimHelper::UIExitAnim(Action completedCallback) const {
    Timers::NextFrame(*this, [completedCallback] {
        Windows().CloseUIWindow(WindowKeys::GameViewUI, kAnimated, completedCallback);
    });
}

}  // namespace TileGame::Scripts
