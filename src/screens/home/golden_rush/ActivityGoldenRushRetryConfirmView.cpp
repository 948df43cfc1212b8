#include "screens/home/golden_rush/ActivityGoldenRushRetryConfirmView.h"

#include "engine/scene/Fields.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/play/GameManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"

namespace Corvane::UI {
namespace {

bool IsDailyChallenge() {
    return GameManager::Instance().GameType() == GameType::Calendar;
}

int GoldenTilesAtStake() {
    const ActivityManager& activities = ActivityManager::Instance();
    if (!IsDailyChallenge()) return activities.GetNormalGoldenRushTempCollectNum();
    return activities.GetChallengeGoldenRushTempCollectNum(
        CalendarChallengeManager::Instance().EnterDateKey());
}

void ForfeitAndRestart() {
    ActivityManager& activities = ActivityManager::Instance();
    if (IsDailyChallenge()) {
        activities.ResetChallengeGoldenRushTempCollectNum(
            CalendarChallengeManager::Instance().EnterDateKey());
        EventManager::Send<GameEvents::CalendarGameRestart>();
    } else {
        activities.ResetNormalGoldenRushTempCollectNum();
        EventManager::Send<GameEvents::GameRestart>();
    }
}

}  // namespace

void ActivityGoldenRushRetryConfirmView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(confirm));
    fields(FIELD(lossGoldenNumText));
}

void ActivityGoldenRushRetryConfirmView::OnOpen() {
    UIWindowBase::OnOpen();
    lossGoldenNumText->text = "x" + std::to_string(GoldenTilesAtStake());
}

ActivityGoldenRushRetryConfirmViewMediator::ActivityGoldenRushRetryConfirmViewMediator(
    ActivityGoldenRushRetryConfirmView& view)
    : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
    OnClick(view.confirm, [this] {
        Windows().CloseUIWindow(WindowKeys::PauseViewUI, kAnimated);
        View().Close(kAnimated, ForfeitAndRestart);
    });
}

}  // namespace Corvane::UI
