/// Wires the calendar's buttons, and starts the chosen day's board.
#pragma once

#include "framework/ui/WindowMediator.h"
#include "screens/home/calendar/CalendarChallengeView.h"

namespace Corvane::UI {

class CalendarChallengeViewMediator final : public WindowMediator<CalendarChallengeView> {
public:
    explicit CalendarChallengeViewMediator(CalendarChallengeView& view);

private:
    void StartSelectedDay();
    /// After a rewarded video no interstitial comes before the board.
    void EnterCalendarGame(bool isFromRv);
};

}  // namespace Corvane::UI
