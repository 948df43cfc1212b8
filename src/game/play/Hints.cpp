/*
 * Picks a random pair that can be cleared, animates it, and watches the cleared pairs to decide
 * what follows. A paid hint goes through Hint, is charged by Play::Buy, and then advances from
 * OnPairCleared. The free one starts from a one-second timer that counts idle seconds. Both share
 * the shown pair and ExeHint, which ends the operation when it finds no pair, so the operation is
 * begun after ExeHint has run.
 */
#include "game/play/Hints.h"

#include <utility>

#include "engine/reactive/Timers.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/play/Play.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

constexpr int kPairsPerHint = 2;

}  // namespace

void Hints::Reset() {
    StopTipsTimer();
    ResetTipsTimer();
    HidePair();
    mHintClearedCount = 0;
}

void Hints::Hint(const GameEvents::Payment& pay) {
    if (mPlay.board.FindCanClearTiles().empty()) {
        ExeHint();  // Which ends it.
        return;
    }
    const bool bought =
        mPlay.Buy(Play::PaymentFor(ItemType::Hint, Guides::kHintAndShuffleLevel, pay), [this] {
            ExeHint();
            mPlay.operation.Begin(OpType::Hint);
        });
    if (!bought) EndHint();  // Which lets the button be pressed again.
}

int Hints::PairsOwed() const {
    return mPlay.operation.Is(OpType::Hint) ? kPairsPerHint - mHintClearedCount : 0;
}

void Hints::ShowOwed() {
    // Taken once, so a later entry owes nothing. With 1 pair owed the count starts at 2 - 1 = 1,
    // and the next followed pair brings it to 2 and ends the hint.
    const int pairs = std::exchange(mPairsOwedOnEntry, 0);
    if (pairs <= 0 || pairs > kPairsPerHint || !mPlay.operation.Is(OpType::None)) return;
    mHintClearedCount = kPairsPerHint - pairs;
    if (ExeHint()) mPlay.operation.Begin(OpType::Hint);
}

bool Hints::ExeHint() {
    HidePair();
    const std::vector<TilePair> pairs = mPlay.board.FindCanClearTiles();
    if (pairs.empty()) {
        EndHint();
        return false;
    }
    Play::PlaySound(Res::SOUND_UI_HINT);
    mCurHintTilePair = CorvaneAPIExtension::GetRandom(pairs);
    mCurHintTilePair.first->HintAnim();
    mCurHintTilePair.second->HintAnim();
    return true;
}

void Hints::OnPairCleared(const TilePair& cleared) {
    // Worked out first, because HidePair and ExeHint replace the pair it is compared with. One
    // hinted tile in the cleared pair is enough.
    const bool followed = CheckSelectedTilesIsHintTilePair(cleared);
    if (mPlay.operation.Is(OpType::SimpleHint) && followed) {
        HidePair();
        mPlay.operation.End();
    }
    if (!mPlay.operation.Is(OpType::Hint)) return;

    // A pair other than the hinted one skips the increment and ends the hint at once.
    if (followed && ++mHintClearedCount < kPairsPerHint) {
        ExeHint();
    } else {
        EndHint();
        if (followed) TipsTimer();
    }
}

void Hints::EndHint() {
    HidePair();
    mHintClearedCount = 0;
    mPlay.operation.End();
    Play::SendNotification(NotiName::ENABLE_HINT_BTN);
}

void Hints::HidePair() {
    const auto [first, second] = std::exchange(mCurHintTilePair, {});
    for (Tile* tile : {first, second}) {
        if (!Tile::IsLive(tile)) continue;
        tile->StopHintAnim();
        tile->ResumeHierarchy();
    }
}

bool Hints::CheckSelectedTilesIsHintTilePair(const TilePair& tiles) const {
    const auto isHinted = [this](const Tile* tile) {
        return tile == mCurHintTilePair.first || tile == mCurHintTilePair.second;
    };
    return isHinted(tiles.first) || isHinted(tiles.second);
}

void Hints::TipsTimer() {
    StopTipsTimer();
    const int level = Player().CurLevel();
    if (level <= 1 || level > ConstDefine::AUTO_TIPS_LEVEL) return;
    mTimerDisposable = Timers::Every(mPlay.Scope(), 1.0f, [this] { CountIdleSecond(); });
}

void Hints::CountIdleSecond() {
    // The count pauses while a pair is showing or the game is not running; it does not go back to
    // 0.
    if (mPlay.mGameState != GameState::Running || mCurHintTilePair.first) return;
    if (++mTipsTimer < ConstDefine::GAME_TIPS_INTERVAL2) return;
    SimpleHint();
    ResetTipsTimer();
}

void Hints::SimpleHint() {
    if (ExeHint()) mPlay.operation.Begin(OpType::SimpleHint);
}

void Hints::CancelSimpleHint() {
    // Without this test, End would also stop a paid hint or a bomb.
    if (!mPlay.operation.Is(OpType::SimpleHint)) return;
    Reset();
    mPlay.operation.End();
}

}  // namespace TileGame::Scripts
