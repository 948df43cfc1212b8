/*
 * Gives up the running board and asks for a fresh one. The game type decides both which golden
 * tile count is used and which restart event is sent; a calendar challenge keeps its count by
 * date, a normal game has a single one.
 */
#include "screens/game/play/RestartBoard.h"

#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/play/GameManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"

namespace Corvane::UI {
namespace {

bool IsChallenge() {
    return GameManager::Instance().GameType() == GameType::Calendar;
}

std::string DateKey() {
    return CalendarChallengeManager::Instance().EnterDateKey();
}

}  // namespace

int GoldenTilesAtStake() {
    const ActivityManager& events = ActivityManager::Instance();
    return IsChallenge() ? events.GetChallengeGoldenRushTempCollectNum(DateKey())
                         : events.GetNormalGoldenRushTempCollectNum();
}

void RestartBoard() {
    // A pair in flight may have decided the board while the window that asks for this was closing.
    if (GameManager::Instance().GameState() == GameState::Win) return;
    // Closed whichever window asked for the restart, so it is not left standing over the new
    // board.
    Windows().CloseUIWindow(WindowKeys::NoMovesView, kInstant);

    if (IsChallenge()) {
        // The count is cleared before the event goes out, here and in the normal case, so the new
        // board does not start with the old board's tiles.
        ActivityManager::Instance().ResetChallengeGoldenRushTempCollectNum(DateKey());
        EventManager::Send<GameEvents::CalendarGameRestart>();
    } else {
        ActivityManager::Instance().ResetNormalGoldenRushTempCollectNum();
        EventManager::Send<GameEvents::GameRestart>();
    }
}

}  // namespace Corvane::UI
