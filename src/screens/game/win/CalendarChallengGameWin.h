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
    /// Also, on a tall screen, raises the button to the middle of the room below the description.
    void LayOut() override;

protected:
    void OnInit() override;
    int TakeGoldenTiles() override;

private:
    void PlayOpeningSequence();

    Vec2 mButtonPlace{0.0f};  // Where the template puts the button, which a screen that is not tall keeps.
};

class CalendarChallengGameWinMediator final : public WinScreenMediator<CalendarChallengGameWin> {
public:
    explicit CalendarChallengGameWinMediator(CalendarChallengGameWin& view);
};

}  // namespace Corvane::UI
