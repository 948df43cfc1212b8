/// The calendar of daily challenges: pick a day of this month or an earlier one, and play its board.
/// Refreshed with `kFromCalendarWin`, it first waters the month's flower with the day just won.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "screens/home/calendar/CalendarDateItem.h"
#include "screens/home/calendar/FlowerShelf.h"

namespace Corvane::UI {

class CalendarChallengeView final : public UIWindowBase {
public:
    static constexpr const char* kFromCalendarWin = "fromCalendarWin";

    Ref<Image> backdrop;
    Ref<Button> closeBtn;
    Ref<Button> collectionBtn;
    Ref<FlowerShelf> shelf;
    Ref<Text> curMonthText;
    Ref<Button> preMonthBtn;
    Ref<Button> backMonthBtn;                         ///< To the next month.
    std::vector<Ref<CalendarDateItem>> dateItemList;  ///< Six weeks, each from Sunday.
    Ref<ParticleSystem> waterDropParticle;
    Ref<Button> startBtn;
    Ref<Text> startDateText;
    Ref<SceneObject> completedNote;  ///< Takes the start button's place on a day that is won.

    std::optional<TimeTool::Date> hasSelectedDate;  ///< None until the first refresh.
    bool winAnimPlaying = false;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;
    void OnRefresh(const UIArgs& args) override;
    bool OnBackPressed() override;

    void PreMonthHandler() { TurnPage(-1); }
    void NextMonthHandler() { TurnPage(1); }
    /// Whether the selected day has come and is still to be won.
    bool CanStart() const;
    /// Leaves for the home page.
    void CloseCalendarView();

private:
    void TurnPage(int months);
    void RefreshCalendar(bool resetSelectedDate);
    void ShowMonthCalendar();
    void UpdatePreAndBackBtns();
    void Select(const TimeTool::Date& date);
    void UpdateStartBtn();
    void SetDateItemSelected();
    /// The day to offer in place of the selected one.
    TimeTool::Date GetCanReachDate() const;
    int GetIndexByDate() const;
    int Wins() const;

    void PlayWinAnim();
    void EndWinAnim();

    ChallengeMonth mCurMonth = ChallengeMonth::Current();  // The one that is shown.
    Scope mWinAnim;
};

}  // namespace Corvane::UI
