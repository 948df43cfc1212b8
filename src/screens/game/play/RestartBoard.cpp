#include "screens/game/play/RestartBoard.h"

#include "framework/core/EventManager.h"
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
    if (IsChallenge()) {
        ActivityManager::Instance().ResetChallengeGoldenRushTempCollectNum(DateKey());
        EventManager::Send<GameEvents::CalendarGameRestart>();
    } else {
        ActivityManager::Instance().ResetNormalGoldenRushTempCollectNum();
        EventManager::Send<GameEvents::GameRestart>();
    }
}

}  // namespace Corvane::UI
