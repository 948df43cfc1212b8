/// One cell of the calendar: a day's number, the ring of its unfinished board, or the drop of its win.
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeTool.h"

namespace Corvane::UI {

class CalendarDateItem final : public Component {
public:
    using SelectAction = std::function<void(int index)>;

    Ref<Image> selectedBg;
    Ref<Image> waterdrop;
    Ref<Text> curDayNum;
    Ref<Image> bg;  ///< Takes the taps.
    Ref<SceneObject> progressNode;
    Ref<Image> progressImage;

    void Bind(Fields& fields) override;

    /// Shows the cell. A day that has yet to come never calls `action`.
    void SetDate(int index, const TimeTool::Date& date, SelectAction action);
    /// Hides a cell that lies before or after the month.
    void ClearDate();
    int GetIndex() const { return mIndex; }
    const std::optional<TimeTool::Date>& GetDate() const { return mDate; }

    /// The drop on a day that is won, the number on any other.
    void UpdateItem();
    void ShowWon(bool won);
    void UpdateProgress();
    void HideProgressNode() { progressNode->SetActive(false); }
    void SetSelectedFlag(const TimeTool::Date& selectedDate);
    void SelectHandler();

protected:
    void Awake() override;

private:
    void UpdateItemText();
    bool IsFuture() const { return mDate > mCurDate; }

    std::optional<TimeTool::Date> mDate;
    TimeTool::Date mCurDate;  // Today, as of the last `SetDate`.
    int mIndex = 0;
    SelectAction mSelectAction;
};

}  // namespace Corvane::UI
