/*
 * Shows one month of daily boards and keeps one day of it selected. `mCurMonth` decides what the
 * cells show and `hasSelectedDate` what the start button offers; `ShowMonthCalendar` draws from
 * the first and `Select` from the second, in that order, as the highlight is matched against the
 * dates in the cells. A plain refresh or a turned page goes through `RefreshCalendar`. A return
 * from a won board goes through `PlayWinAnim`, which locks touches until `EndWinAnim` releases
 * them.
 */
#include "screens/home/calendar/CalendarChallengeView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/res/ThemeImages.h"
#include "framework/ui/UIManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

constexpr float kDropFallSeconds = 0.5f;
constexpr float kDropRestSeconds = 1.0f;

CalendarChallengeManager& Challenges() {
    return CalendarChallengeManager::Instance();
}

}  // namespace

void CalendarChallengeView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(backdrop));
    fields(FIELD(closeBtn));
    fields(FIELD(collectionBtn));
    fields(FIELD(shelf));
    fields(FIELD(curMonthText));
    fields(FIELD(preMonthBtn));
    fields(FIELD(backMonthBtn));
    fields(FIELD(dateItemList));
    fields(FIELD(waterDropParticle));
    fields(FIELD(startBtn));
    fields(FIELD(startDateText));
    fields(FIELD(completedNote));
}

void CalendarChallengeView::OnOpen() {
    UIWindowBase::OnOpen();
    if (SpritePtr picture = UIHelper::GetBlurBg(Player().SelectTheme())) backdrop->sprite = picture;
    SendNotification(NotiName::CHANGE_HOME_PAGE_BG);
    GameLogManager::Instance().SendShowWindowLog("challenge");
}

void CalendarChallengeView::OnClose() {
    UIWindowBase::OnClose();
    // Closing in the middle of the animation must still release the touch lock, or the next window
    // would ignore taps.
    EndWinAnim();
    SendNotification(NotiName::REFRESH_BANNER);
}

void CalendarChallengeView::OnRefresh(const UIArgs& args) {
    // No arguments means an ordinary visit, which keeps the day selected before. Arguments other
    // than `kFromCalendarWin` leave the calendar as it is.
    if (args.Empty()) {
        RefreshCalendar(false);
    } else if (args.Get<std::string>(0) == kFromCalendarWin) {
        PlayWinAnim();
    }
    GameAdsManager::Instance().HideBanner();
}

bool CalendarChallengeView::OnBackPressed() {
    // While the collection is on its way out, the key was meant for it.
    const UIWindowBase* collection = Windows().GetAnyWindowBase(WindowKeys::CalendarCollectionView);
    if (!collection || !collection->ActiveInHierarchy()) CloseCalendarView();
    return true;
}

void CalendarChallengeView::CloseCalendarView() {
    SendNotification(NotiName::HIDE_CALENDAR_GAME_VIEW);
    Close(kInstant);
    Windows().OpenUIWindow(WindowKeys::HomePageUI, kInstant).Refresh();
}

void CalendarChallengeView::TurnPage(int months) {
    mCurMonth = mCurMonth.Paged(months);
    RefreshCalendar(true);
}

void CalendarChallengeView::RefreshCalendar(bool resetSelectedDate) {
    mCurMonth = mCurMonth.Paged(0);  // The clock may have been set back since the last visit.
    const int today = TimeTool::GetDay();
    if (resetSelectedDate || !hasSelectedDate) {
        // A day past the month's end becomes its last day; any other day past today's day of the month
        // becomes that day. In the current month the selection never lands after today, whose board
        // cannot be played yet.
        int day = hasSelectedDate ? hasSelectedDate->Day : today;
        // With today the 20th, a selected 31st becomes the 30th in an earlier month of 30 days,
        // while a selected 25th becomes the 20th.
        day = day > mCurMonth.Days() ? mCurMonth.Days() : std::min(day, today);
        if (mCurMonth == ChallengeMonth::Current()) day = std::min(day, today);
        hasSelectedDate = mCurMonth.Day(day);
    }
    ShowMonthCalendar();
    // Only an ordinary visit moves on to another day once today is won; turning a page stays on
    // the day worked out above.
    const bool moveOn = !resetSelectedDate && Challenges().TodayIsCompleted();
    Select(moveOn ? GetCanReachDate() : *hasSelectedDate);
}

void CalendarChallengeView::ShowMonthCalendar() {
    curMonthText->text = mCurMonth.Title();
    const int firstCell = TimeTool::GetWeekDay(mCurMonth.year, mCurMonth.month, 1);
    // The dereference relies on this handler being given only to cells that have a date.
    const auto select = [this](int cell) { Select(*dateItemList[cell]->GetDate()); };
    for (int cell = 0; cell < std::ssize(dateItemList); ++cell) {
        // If the 1st falls in cell 3, cell 3 gives day 1 and cell 2 gives day 0, which is outside
        // the month and is cleared.
        const int day = cell - firstCell + 1;
        if (day >= 1 && day <= mCurMonth.Days()) {
            dateItemList[cell]->SetDate(cell, mCurMonth.Day(day), select);
        } else {
            dateItemList[cell]->ClearDate();
        }
    }
    shelf->UpdateDetailInfo(mCurMonth, Wins());
    UpdatePreAndBackBtns();
}

void CalendarChallengeView::UpdatePreAndBackBtns() {
    // Together the two buttons keep paging between the first month and the current one, as
    // `TurnPage` does no check of its own.
    preMonthBtn->SetActive(mCurMonth > ChallengeMonth::First());
    backMonthBtn->SetActive(mCurMonth < ChallengeMonth::Current());
}

void CalendarChallengeView::Select(const TimeTool::Date& date) {
    // The date is stored first, as both updates below dereference it.
    hasSelectedDate = date;
    UpdateStartBtn();
    SetDateItemSelected();
}

bool CalendarChallengeView::CanStart() const {
    return hasSelectedDate && *hasSelectedDate <= TimeTool::GetDate() &&
           !Challenges().IsCompleted(*hasSelectedDate);
}

void CalendarChallengeView::UpdateStartBtn() {
    startBtn->SetActive(CanStart());
    startDateText->text = hasSelectedDate->ToStringWithDot();
    // A won day shows the note, since `CanStart` is false for it. A day still to come shows
    // neither the button nor the note.
    completedNote->SetActive(Challenges().IsCompleted(*hasSelectedDate));
}

void CalendarChallengeView::SetDateItemSelected() {
    for (const Ref<CalendarDateItem>& item : dateItemList) item->SetSelectedFlag(*hasSelectedDate);
}

TimeTool::Date CalendarChallengeView::GetCanReachDate() const {
    const TimeTool::Date today = TimeTool::GetDate();
    const bool inThisMonth = ChallengeMonth::Of(*hasSelectedDate) == ChallengeMonth::Of(today);
    // Today comes first whenever the selected day lies in the current month and today is still to
    // be won.
    if (inThisMonth && !Challenges().IsCompleted(today)) return today;

    // Open means inside the shown month, not after today and not yet won.
    const auto isOpen = [&](int day) {
        const TimeTool::Date date = mCurMonth.Day(day);
        return day <= mCurMonth.Days() && date <= today && !Challenges().IsCompleted(date);
    };
    // The nearest open day before the selected one is preferred, and only then the nearest after
    // it. With the 20th selected and the 18th to the 20th won, this gives the 17th.
    for (int day = hasSelectedDate->Day - 1; day >= 1; --day) {
        if (isOpen(day)) return mCurMonth.Day(day);
    }
    for (int day = hasSelectedDate->Day + 1; day <= mCurMonth.Days(); ++day) {
        if (isOpen(day)) return mCurMonth.Day(day);
    }
    // With nothing left to win in the month, today is the answer even if it is won or lies in
    // another month.
    return today;
}

int CalendarChallengeView::GetIndexByDate() const {
    for (const Ref<CalendarDateItem>& item : dateItemList) {
        // Matches only after `ShowMonthCalendar` has given the cells their dates; a day that is
        // not on the page falls back to cell 0.
        if (item->GetDate() == hasSelectedDate) return item->GetIndex();
    }
    return 0;
}

int CalendarChallengeView::Wins() const {
    return Challenges().GetCompletedNum(mCurMonth.year, mCurMonth.month);
}

void CalendarChallengeView::PlayWinAnim() {
    // A run still under way is ended first, so that each lock of the touches is matched by one
    // unlock.
    EndWinAnim();
    const TimeTool::Date played = Challenges().HasEnterDate().value_or(TimeTool::GetDate());
    // The page turns to the month of the board played, which need not be the current one. Cells
    // and selection must both be set before `GetIndexByDate` looks for the cell.
    mCurMonth = ChallengeMonth::Of(played);
    ShowMonthCalendar();
    Select(played);

    // The win is already on record, so step the picture back to the moment before it.
    CalendarDateItem& cell = *dateItemList[GetIndexByDate()];
    cell.HideProgressNode();
    cell.ShowWon(false);
    completedNote->SetActive(false);
    // With 5 wins on record the shelf shows 4, and `PlayProgressForward` later takes it to 5. The
    // lower bound keeps the count from going negative.
    shelf->UpdateDetailInfo(mCurMonth, std::max(Wins() - 1, 0));

    winAnimPlaying = true;
    Windows().LockTouch();
    waterDropParticle->transform().SetAnchoredPosition(cell.transform().AnchoredPosition());
    waterDropParticle->SetActive(true);
    waterDropParticle->Play();
    SendNotification(NotiName::PLAY_SOUND, std::string(Res::SOUND_WATER_COLLECT));
    // After 0.5 s the drop lands and `UpdateItem` undoes the step back in the cell; after another
    // second the run completes. The sequence belongs to `mWinAnim`, so `EndWinAnim` can cut it
    // short.
    Sequence(mWinAnim)
        .AppendInterval(kDropFallSeconds)
        .AppendCallback([&cell] { cell.UpdateItem(); })
        .AppendInterval(kDropRestSeconds)
        .OnComplete([this] {
            EndWinAnim();
            shelf->PlayProgressForward(mCurMonth, Wins());
            // The win is shown by now, so the selection moves on to a day that can be played,
            // which also sets the button and the note again.
            Select(GetCanReachDate());
        });
}

void CalendarChallengeView::EndWinAnim() {
    // The flag is read and cleared in one step, so `OnClose` may call this when nothing is
    // playing, and touches are never unlocked without a lock of this view's own.
    if (!std::exchange(winAnimPlaying, false)) return;
    mWinAnim.Reset();
    waterDropParticle->SetActive(false);
    Windows().UnlockTouch();
}

}  // namespace Corvane::UI
