#include "game/play/Referee.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/render/Preparation.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/play/Play.h"
#include "player/UserProxy.h"
#include "screens/home/tasks/TaskNotifications.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

/// Each tile with the first later one that matches it.
std::deque<TilePair> PairOff(TileList tiles) {
    std::deque<TilePair> pairs;
    for (auto tile = tiles.begin(); tile != tiles.end(); ++tile) {
        if (!*tile) continue;
        const auto partner = std::find_if(tile + 1, tiles.end(), [&](const Tile* other) {
            return other && KindsMatch((*tile)->Type(), other->Type());
        });
        if (partner != tiles.end()) pairs.emplace_back(*tile, std::exchange(*partner, nullptr));
    }
    return pairs;
}

/// Ends with `afterwards`, which opens the win screen, and then with the banners of the weekly tasks that the
/// win has completed, held until then.
void ShowWinBanner(Action afterwards) {
    // The last pair flies on behind these, and what they offer has gone with the board. Left open, they would
    // wait under the win for the next board, where a lesson can cover their close buttons.
    for (const std::string_view window :
         {WindowKeys::ActivityGoldenRushRetryConfirmView, WindowKeys::PauseViewUI, WindowKeys::HelpView,
          WindowKeys::ShopView, WindowKeys::WatchRvView}) {
        Windows().CloseUIWindow(window, kInstant);
    }
    Windows().OpenUIWindow(WindowKeys::GameWinBannerView, kInstant).Refresh({Action([afterwards] {
        afterwards();
        TaskNotifications::Instance().Release();
    })});
}

}  // namespace

void Referee::CheckGameResult() {
    // A shuffle ends with a test of its own.
    if (IsDecided() || mPlay.shuffler.IsUnderWay()) return;

    if (mPlay.board.Tiles().empty()) {
        GameWinHandler();
    } else if (mPlay.board.GetAllTouchableTiles().size() == 1) {
        HandleOnly1TouchableTile();
    } else if (mAutoClearPairs.empty() && mPlay.board.FindCanClearTiles().empty()) {
        HandleDeadEnd();
    }
}

void Referee::SettleWin() {
    if (mPlay.mGameState == GameState::Running && mPlay.board.Tiles().empty()) {
        Tweens::Complete(mPlay.Scope());  // Pairs score when they meet.
        CheckGameResult();
    }
}

bool Referee::IsDecided() const {
    return mPlay.mGameState == GameState::Lose || mPlay.mGameState == GameState::Win;
}

void Referee::HandleOnly1TouchableTile() {
    mPlay.bomb.End();
    mPlay.Scope().LockTouch();
    mAutoClearPairs = PairOff(mPlay.board.Tiles());
    HandleAutoClear();
}

void Referee::HandleAutoClear() {
    if (mAutoClearPairs.empty()) {
        mPlay.operation.End();
        return mPlay.Scope().UnlockTouch();
    }
    mPlay.operation.Begin(OpType::AutoClear);
    const TilePair pair = mAutoClearPairs.front();
    mAutoClearPairs.pop_front();
    // A press that began before the touch lock can still have taken a pair.
    if (!Tile::IsLive(pair.first) || !Tile::IsLive(pair.second)) return HandleOnly1TouchableTile();
    mPlay.matcher.ClearPair(pair);
}

void Referee::HandleDeadEnd() {
    if (Player().AutoShuffleOpened() && mPlay.mGameType == GameType::Normal) {
        mPlay.shuffler.ShuffleTiles(true);
        ++mPlay.mSingleUseData.autoShuffles;
    } else {
        mPlay.bomb.End();
        mPlay.mGameState = GameState::Lose;
        Windows().OpenUIWindow(WindowKeys::NoMovesView, kAnimated);
    }
}

void Referee::GameWinHandler() {
    // A bomb that took the last pairs is paid for in the same save as the win.
    mBombPayment = mPlay.bomb.TakePayment();
    // The windows that follow count their own locks, so none of the board's may be left or released late.
    mPlay.bomb.End();
    mPlay.Scope().UnlockTouch();
    mPlay.operation.End();
    mPlay.hints.Reset();
    mPlay.mGameState = GameState::Win;

    if (mPlay.mGameType == GameType::Normal) HandleNormalGameWin();
    if (mPlay.mGameType == GameType::Calendar) HandleCalendarGameWin();
    if (const Action unpaid = std::exchange(mBombPayment, {})) unpaid();  // Any other game type.
}

void Referee::HandleNormalGameWin() {
    EventManager::Send(GameEvents::GameWin{Player().CurLevel()});
    GameLogManager::Instance().SendWinGameLog();
    TaskNotifications::Instance().Hold();
    mWon = WonBoard::SettleLevel(mPlay.mScore, std::exchange(mBombPayment, {}));
    // The banner stays long enough to make the win screen and its pictures before it opens.
    Preparation::Soon([] { Windows().Prepare(WindowKeys::GameWinUI); });
    ShowWinBanner([] { Windows().OpenUIWindow(WindowKeys::GameWinUI, kInstant); });
}

void Referee::HandleCalendarGameWin() {
    TaskNotifications::Instance().Hold();
    mWon = WonBoard::SettleChallenge(mPlay.mScore, std::exchange(mBombPayment, {}));
    mPlay.Scope().LockTouch();
    GameLogManager::Instance().SendWinGameLog();
    ShowWinBanner([this] {
        mPlay.Scope().UnlockTouch();
        Windows().OpenUIWindow(WindowKeys::CalendarChallengGameWin, kInstant);
    });
}

}  // namespace TileGame::Scripts
