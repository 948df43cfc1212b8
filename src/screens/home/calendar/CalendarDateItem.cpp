/*
 * Derives the look of one day cell from its date, today's date and the challenge records. SetDate
 * stores the date, reads today afresh and arms the tap, and ClearDate empties the cell again.
 * SetSelectedFlag recolours the number once the month has a selection, and also refreshes the ring
 * and the drop.
 */
#include "screens/home/calendar/CalendarDateItem.h"

#include "engine/scene/Fields.h"
#include "framework/utils/ViewExtensions.h"
#include "player/CalendarChallengeManager.h"

namespace Corvane::UI {
namespace {

// The number's colour while the month has no selection.
constexpr Color kPlainColor{0.31f, 0.25f, 0.66f};
constexpr Color kPlainFutureColor{0.6f, 0.63f, 0.91f};
// And once it has one.
constexpr Color kSelectedColor{0.65f, 0.33f, 0.99f};
constexpr Color kUnselectedColor{0.19f, 0.19f, 0.19f};
constexpr Color kUnselectedFutureColor{0.78f, 0.78f, 0.78f};

}  // namespace

void CalendarDateItem::Bind(Fields& fields) {
    fields(FIELD(selectedBg));
    fields(FIELD(waterdrop));
    fields(FIELD(curDayNum));
    fields(FIELD(bg));
    fields(FIELD(progressNode));
    fields(FIELD(progressImage));
}

void CalendarDateItem::Awake() {
    CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(bg).Subscribe(*this,
                                                                           [this] { SelectHandler(); });
}

void CalendarDateItem::SetDate(int index, const TimeTool::Date& date, SelectAction action) {
    mIndex = index;
    mDate = date;
    mCurDate = TimeTool::GetDate();
    // IsFuture compares mDate with mCurDate, so both must be set before this line. Without an
    // action, SelectHandler ignores the tap.
    mSelectAction = IsFuture() ? nullptr : std::move(action);
    SetActive(true);
    UpdateItemText();
}

void CalendarDateItem::ClearDate() {
    // An empty optional orders before every date, so IsFuture is false for a cleared cell and
    // mDate needs its own test.
    mDate.reset();
    mSelectAction = nullptr;
    SetActive(false);
}

void CalendarDateItem::UpdateItemText() {
    // Dereferences mDate, so a date must be set before this is called.
    curDayNum->text = std::to_string(mDate->Day);
    curDayNum->color = IsFuture() ? kPlainFutureColor : mDate == mCurDate ? kWhite : kPlainColor;
    UpdateProgress();
    UpdateItem();
}

void CalendarDateItem::UpdateItem() {
    ShowWon(mDate && CalendarChallengeManager::Instance().IsCompleted(*mDate));
}

void CalendarDateItem::ShowWon(bool won) {
    waterdrop->SetActive(won);
    curDayNum->SetActive(!won);
}

void CalendarDateItem::UpdateProgress() {
    if (!mDate || IsFuture()) return HideProgressNode();
    progressImage->fillAmount =
        CalendarChallengeManager::Instance().GetCompletePercent(mDate->ToStringPad0());
    // A board with no progress shows no ring at all, rather than an empty one.
    progressNode->SetActive(progressImage->fillAmount > 0.0f);
}

void CalendarDateItem::SetSelectedFlag(const TimeTool::Date& selectedDate) {
    // An empty mDate equals no date, so a cleared cell is never marked as selected.
    const bool selected = mDate == selectedDate;
    selectedBg->SetActive(selected);
    // Today has no colour of its own here, unlike in UpdateItemText.
    curDayNum->color = selected ? kSelectedColor : IsFuture() ? kUnselectedFutureColor : kUnselectedColor;
    UpdateProgress();
    UpdateItem();
}

void CalendarDateItem::SelectHandler() {
    if (mSelectAction) mSelectAction(mIndex);
}

}  // namespace Corvane::UI
