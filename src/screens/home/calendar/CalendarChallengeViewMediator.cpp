/*
 * Routes the calendar's taps. Paging, closing and the collection go straight to a window, while
 * play has two ways in: the start button passes the checks in StartSelectedDay, and the
 * notification of a completed rewarded video goes directly to EnterCalendarGame. The flag tells
 * the board which way was taken.
 */
#include "screens/home/calendar/CalendarChallengeViewMediator.h"

#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/board/RootGameView.h"
#include "game/play/GameManager.h"
#include "player/CalendarChallengeManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

CalendarChallengeViewMediator::CalendarChallengeViewMediator(CalendarChallengeView& view)
    : WindowMediator(view) {
    OnClick(view.preMonthBtn, [this] { View().PreMonthHandler(); });
    OnClick(view.backMonthBtn, [this] { View().NextMonthHandler(); });
    OnClick(view.startBtn, [this] { StartSelectedDay(); });
    OnClick(view.closeBtn, [this] { View().CloseCalendarView(); });
    OnClick(view.collectionBtn,
            [] { Windows().OpenUIWindow(WindowKeys::CalendarCollectionView, kAnimated); });
    On(NotiName::WATCH_RV_COMPLETE_TO_CALENDAR, [this] { EnterCalendarGame(true); });
}

void CalendarChallengeViewMediator::StartSelectedDay() {
    // A refused tap leaves no trace: neither the entered date nor the click log is written.
    if (View().winAnimPlaying || !View().CanStart()) return;
    CalendarChallengeManager::Instance().SetHasEnterDate(View().hasSelectedDate);
    GameLogManager::Instance().SendUserClickLog("ClickStart_Normal");
    EnterCalendarGame(false);
}

void CalendarChallengeViewMediator::EnterCalendarGame(bool isFromRv) {
    // The type is set before the background event and StartGame, so both already run as a calendar
    // game.
    GameManager::Instance().SetGameType(GameType::Calendar);
    EventManager::Send<GameEvents::ChangeGameBg>();
    RootGameView::Instance()->StartGame(isFromRv);
    Windows().CloseUIWindow(WindowKeys::CalendarChallengeView, kInstant);
    Windows().CloseUIWindow(WindowKeys::HomePageUI, kInstant);
}

}  // namespace Corvane::UI
