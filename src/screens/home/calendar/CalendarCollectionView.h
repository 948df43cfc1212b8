/// Shelves with the flower of every month in which a daily challenge was won, newest first.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/calendar/CalendarCollectionItem.h"

namespace Corvane::UI {

class CalendarCollectionView final : public UIWindowBase {
public:
    Ref<Button> close;
    Ref<SceneObject> noFlag;  ///< Shown in place of the list until there is a flower.
    Ref<ScrollView> scrollView;
    TemplatePtr rowTemplate;
    std::vector<Ref<CalendarCollectionItem>> itemList;  ///< Grows with the collection.

    void Bind(Fields& fields) override;
    void OnOpen() override;

private:
    /// Shows that many empty rows, making those that are missing.
    void ShowRows(size_t count);
    void HideAllPots();
};

class CalendarCollectionViewMediator final : public WindowMediator<CalendarCollectionView> {
public:
    explicit CalendarCollectionViewMediator(CalendarCollectionView& view);
};

}  // namespace Corvane::UI
