/*
 * Runs the bomb from fuse to payment. BombTiles holds back saving, locks touch and shakes the
 * rings that BuildCicleList made earlier; when the fuse has burnt, ExeBomb clears a first random
 * pair. EndBombOperation only counts a finished pair, so each further pair needs a new call of
 * ExeBomb from outside. End and Reset both stop the run and settle what is still owed, which also
 * lets saving go on.
 */
#include "game/play/Bomb.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/reactive/Timers.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/play/Play.h"
#include "game/snapshot/SaveManager.h"

namespace TileGame::Scripts {
namespace {

constexpr float kFuseSeconds = 1.0f;
constexpr float kTimeScale = 1.2f;
constexpr float kBlastSeconds = 4.0f;

constexpr float kRingReach = 1.0f;  // World units to either side of a ring's first tile.
constexpr float kLayerDelay = 0.05f;
constexpr float kRingDelay = 0.07f;

float DistanceFromOrigin(const Tile& tile) {
    return Length(tile.transform().Position());
}

// Groups tiles by distance from the origin around a randomly drawn one, which stays in front and
// gives its ring the radius. With distances 0.5, 1.2, 2.5 and 3.1, drawing 1.2 takes 0.5 along,
// and 3.1 then takes 2.5. Each round removes at least the drawn tile, so the loop ends.
std::vector<TileList> RingsOf(TileList candidates) {
    std::vector<TileList> rings;
    while (!candidates.empty()) {
        std::swap(candidates.front(),
                  candidates[Random::Cosmetic().Range(0, static_cast<int>(candidates.size()))]);
        const float radius = DistanceFromOrigin(*candidates.front());
        const auto rest = std::partition(candidates.begin() + 1, candidates.end(), [=](const Tile* tile) {
            return std::abs(DistanceFromOrigin(*tile) - radius) <= kRingReach;
        });
        rings.emplace_back(candidates.begin(), rest);
        candidates.erase(candidates.begin(), rest);
    }
    std::sort(rings.begin(), rings.end(), [](const TileList& a, const TileList& b) {
        return DistanceFromOrigin(*a.front()) < DistanceFromOrigin(*b.front());
    });
    return rings;
}

}  // namespace

void Bomb::Reset() {
    // Settling comes before the early return, so it does not depend on mRunning. An idle reset
    // leaves the time scale and the icons alone.
    Settle();
    mBombClearedCount = 0;
    mBusy = false;
    if (!std::exchange(mRunning, false)) return;
    Tweens::SetTimeScale(1.0f);
    Play::SendNotification(NotiName::UPDATE_ITEM_ICONS_TRANSPARENT, false);
}

void Bomb::BuildCicleList() {
    mCircleTileList.clear();
    for (const TileLayer* layer : mPlay.board.Layers())
        mCircleTileList.push_back(RingsOf(layer->PresentTiles()));
}

void Bomb::BombTiles(const GameEvents::Payment& pay) {
    if (mRunning || mPlay.board.FindCanClearTiles().empty()) return;
    mRunning = mBusy = true;
    mPay = Play::PaymentFor(ItemType::Bomb, Guides::kBombLevel, pay);
    SaveManager::Instance().Hold();
    mPlay.operation.Begin(OpType::Bomb);
    mPlay.Scope().LockTouch();
    Play::SendNotification(NotiName::UPDATE_ITEM_ICONS_TRANSPARENT, true);

    ShakeCircle();
    mPlay.Scope().PlayEffect(Res::PREFAB_BOMB_TOOL, mPlay.mGameView->gameBg->transform(), kBlastSeconds);
    Timers::After(mPlay.Scope(), kFuseSeconds, [this] {
        // A reset while the fuse burns leaves this timer nothing to do.
        if (!mRunning) return;
        Tweens::SetTimeScale(kTimeScale);
        mBusy = false;
        ExeBomb();
    });
}

void Bomb::Settle() {
    if (const Action pay = TakePayment()) pay();
}

// Emptying mPay makes the debt payable only once. The hold on saving ends inside the action, so a
// caller that takes it must run it.
Action Bomb::TakePayment() {
    if (!mPay) return {};
    return [this, pay = std::exchange(mPay, {})] {
        SaveManager::Instance().Release();
        mPlay.Buy(pay, {});
    };
}

void Bomb::ShakeCircle() const {
    float layerStart = 0.0f;
    for (const std::vector<TileList>& rings : mCircleTileList) {
        float start = layerStart;
        for (const TileList& ring : rings) {
            // The first layer's rings jump at 0.07 and 0.14 seconds, the second layer's at 0.12
            // and 0.19.
            start += kRingDelay;
            for (Tile* tile : ring) {
                if (Tile::IsLive(tile)) tile->JumpAnim(start);
            }
        }
        layerStart += kLayerDelay;
    }
}

void Bomb::ExeBomb() {
    // Pairs wait while a shuffle deals the board anew; it calls again once the new deal has entered.
    if (mBusy || mPlay.shuffler.IsUnderWay()) return;
    const std::vector<TilePair> pairs = mPlay.board.FindCanClearTiles();
    if (pairs.empty()) {
        End();
        return mPlay.referee.CheckGameResult();
    }
    // Set before the call, so that a callback that comes at once is not overwritten.
    mBusy = true;
    mPlay.matcher.ClearPair(CorvaneAPIExtension::GetRandom(pairs), [this] { EndBombOperation(); });
}

void Bomb::EndBombOperation() {
    mBusy = false;
    if (mRunning && ++mBombClearedCount >= ConstDefine::BOMB_CLEAR_PAIR_NUM) End();
}

void Bomb::End() {
    if (!mRunning) return;
    Reset();
    mPlay.operation.End();
    mPlay.Scope().ForceUnlockTouch();
}

}  // namespace TileGame::Scripts
