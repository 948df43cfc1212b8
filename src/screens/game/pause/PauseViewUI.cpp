/*
 * Leads the pause window's four buttons to three outcomes: close, restart or leave. A restart may
 * turn into a question when golden tiles would be lost. Leaving saves a running board, opens the
 * next page, and only then takes the play windows down and resets the game.
 */
#include "screens/game/pause/PauseViewUI.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/ActivityManager.h"
#include "screens/game/play/RestartBoard.h"

namespace Corvane::UI {

void PauseViewUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(continueButton));
    fields(FIELD(closeButton));
    fields(FIELD(regameButton));
    fields(FIELD(homeButton));
}

PauseViewUIMediator::PauseViewUIMediator(PauseViewUI& view) : WindowMediator(view) {
    OnClick(view.continueButton, [this] { View().Close(); });
    OnClick(view.closeButton, [this] { View().Close(); });
    OnClick(view.regameButton, [this] { Restart(); });
    OnClick(view.homeButton, [this] { Leave(); });
}

void PauseViewUIMediator::Restart() {
    // The stake counts only while the event is active. With tiles at stake this window is not
    // closed here and no restart begins; otherwise RestartBoard is handed to the close as its
    // follow-up.
    if (ActivityManager::Instance().IsActivityActive(ConstDefine::GOLDEN_RUSH_ACTIVITY) &&
        GoldenTilesAtStake() > 0) {
        Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushRetryConfirmView, kAnimated);
    } else {
        View().Close(kAnimated, RestartBoard);
    }
}

void PauseViewUIMediator::Leave() {
    GameManager& game = GameManager::Instance();
    // Quitting saves only a game in progress, and this one is about to end.
    const bool inProgress = game.GameState() == GameState::Running || game.GameState() == GameState::Init;
    // Must come before ResetGameState below, which ends the game that is to be saved.
    if (inProgress) SaveManager::Instance().SaveGame(true);

    // Every type other than Normal returns to the calendar.
    const bool normal = game.GameType() == GameType::Normal;
    Windows()
        .OpenUIWindow(normal ? WindowKeys::HomePageUI : WindowKeys::CalendarChallengeView, kInstant)
        .Refresh();
    SendNotification(NotiName::RESET_LIGHT_BAR_STATE);
    View().Close();
    Windows().CloseUIWindow(WindowKeys::GameViewUI, kInstant);
    Windows().CloseUIWindow(WindowKeys::GuideInfoView, kInstant);
    // The back key opens this window at a dead end as well.
    Windows().CloseUIWindow(WindowKeys::NoMovesView, kInstant);
    game.SetTmpRandomLevel(-1);
    game.ResetGameState();
}

}  // namespace Corvane::UI
