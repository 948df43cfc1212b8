/// The win screen of a daily challenge: the date, the score and the points, then back to the calendar.
#pragma once

#include "screens/game/win/WinScreen.h"

namespace Corvane::UI {

class CalendarChallengGameWin final : public WinScreen {
public:
    Ref<Text> dateText;
    Ref<Transform> descNode;
    Ref<Transform> descTrans;

    void Bind(Fields& fields) override;
    void OnOpen() override;

protected:
    int TakeGoldenTiles() override;

private:
    void PlayOpeningSequence();
};

class CalendarChallengGameWinMediator final : public WinScreenMediator<CalendarChallengGameWin> {
public:
    explicit CalendarChallengGameWinMediator(CalendarChallengGameWin& view);
};

}  // namespace Corvane::UI
