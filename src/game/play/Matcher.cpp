/*
 * Turns taps into pairs and takes each pair through its stages. ClickTile holds one selected tile
 * until a match is tapped, then ClearPair removes both from the board at once and starts a
 * PairFlight. Points and counts come in OnMeet, when the tiles come together, and the tiles are
 * recycled in OnGone, after the fade. OnGone then tests the result and sets off the next step of a
 * bomb or an automatic finish, so both are driven by the end of the pair before.
 */
#include "game/play/Matcher.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "game/board/ClearScoreEntity.h"
#include "game/play/PairFlight.h"
#include "game/play/Play.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/TaskManager.h"

namespace TileGame::Scripts {
namespace {

constexpr float kScoreDepth = -500.0f;

}  // namespace

void Matcher::Reset() {
    mCurClearTileTuple = {};
    mScoreComputer.Reset();
}

void Matcher::Deselect() {
    if (Tile* selected = std::exchange(mSelectedTile, nullptr)) selected->Reset();
}

void Matcher::ClickTile(Tile* tile) {
    // Even a tap that is ignored below counts as activity for the free hint.
    mPlay.hints.ResetTipsTimer();
    if (!tile || tile->FlagCleared()) return;

    if (tile == mSelectedTile) {
        mSelectedTile = nullptr;
    } else if (Tile::IsLive(mSelectedTile) && KindsMatch(mSelectedTile->Type(), tile->Type())) {
        ClearPair({mSelectedTile, tile});
    } else {
        Deselect();
        mSelectedTile = tile;
    }
}

void Matcher::ClearPair(const TilePair& pair, Action clearCompleteCallback) {
    mPlay.hints.ResetTipsTimer();
    Deselect();
    mPlay.guides.OnPairCleared(pair);
    // Must come before the hint is told: OnPairCleared may look for the next pair at once, and
    // could otherwise find these two tiles again.
    mPlay.board.RemovePair(*pair.first, *pair.second);
    mPlay.hints.OnPairCleared(pair);
    mCurClearTileTuple = pair;

    // The lambdas hold their own copies of the pair and the callback, since they run after this
    // call has returned.
    PairFlight{.pair = pair,
               .place = mPlay.mGameView->topTilePlace,
               .boardScale = mPlay.fitter.CurScale(),
               .onMeet = [=, this](Vec2 centre) { OnMeet(pair, centre); },
               .onGone = [=, this] { OnGone(pair, clearCompleteCallback); }}
        .Start(mPlay.Scope())
        .TiedTo(mFlights);
    Play::SendNotification(NotiName::SHOW_TILE_PAIR);
}

void Matcher::SettleFlights() {
    // Only the flights are tied to mFlights, so OnMeet runs now while the fades and OnGone still
    // take their time.
    Tweens::Complete(mFlights);
}

void Matcher::OnMeet(const TilePair& pair, Vec2 centre) {
    Play::PlaySound(mBumpSounds.Next(TimeTool::GetCurTimeStampFromMilliseconds()));

    const ClearType clearType = ClearTypeOf(pair.first->Type());
    ++mPlay.mSingleUseData.clearNumPairs;
    TaskManager::Instance().CheckClearTileComplete(clearType, 2);
    CountGolden(pair);

    const int points = mScoreComputer.UpdateClearType(clearType);
    mPlay.mScore += points;
    mPlay.mSingleUseData.earnScore += points;
    ShowScoreAnim(centre, points);
    Play::SendNotification(NotiName::UPDATE_GAME_SCORE);

    mPlay.fitter.CheckRootTransformPivotShift();
}

void Matcher::CountGolden(const TilePair& pair) const {
    const int golden = pair.first->IsGolden() + pair.second->IsGolden();
    ActivityManager& rush = ActivityManager::Instance();
    if (mPlay.mGameType == GameType::Calendar) {
        rush.SetChallengeGoldenRushTempCollectNum(CalendarChallengeManager::Instance().EnterDateKey(),
                                                  golden);
    } else {
        rush.SetNormalGoldenRushTempCollectNum(golden);
    }
}

void Matcher::ShowScoreAnim(Vec2 pos, int score) const {
    SceneObject& points = mPlay.Scope().Borrow(Res::PREFAB_CLEAR_SCORE, mPlay.mGameView->transform());
    points.transform().SetPosition({pos, kScoreDepth});
    points.GetComponent<ClearScoreEntity>()->Play(score);
}

void Matcher::OnGone(const TilePair& pair, const Action& clearCompleteCallback) {
    mPlay.board.Recycle(*pair.first);
    mPlay.board.Recycle(*pair.second);
    if (clearCompleteCallback) clearCompleteCallback();
    if (mPlay.mGameType == GameType::Guide) return mPlay.guides.HandleGuideEndABTest202501171();

    mPlay.guides.HandleGuideEnd();
    // Comes before the operation is read: a win ends the operation and an automatic shuffle holds
    // it back, so neither branch below then runs.
    mPlay.referee.CheckGameResult();
    if (mPlay.operation.Is(OpType::AutoClear)) {
        mPlay.referee.HandleAutoClear();
    } else if (mPlay.operation.Is(OpType::Bomb)) {
        mPlay.bomb.ExeBomb();
    }
}

}  // namespace TileGame::Scripts
