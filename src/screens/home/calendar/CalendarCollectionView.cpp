/*
 * Lays out the months with wins in rows of three each time the window opens. Rows are cloned from
 * a template when there are too few and are kept for the next opening, so they are blanked before
 * the slots are filled in list order.
 */
#include "screens/home/calendar/CalendarCollectionView.h"

#include "engine/scene/Fields.h"
#include "framework/i18n/I18N.h"
#include "player/CalendarChallengeManager.h"

namespace Corvane::UI {
namespace {

constexpr int kSlots = CalendarCollectionItem::kSlots;
/// Bare shelves below the last flower, which invite more.
constexpr size_t kSpareRows = 2;

}  // namespace

void CalendarCollectionView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(noFlag));
    fields(FIELD(scrollView));
    fields(FIELD(rowTemplate));
    fields(FIELD(itemList));
}

void CalendarCollectionView::OnOpen() {
    UIWindowBase::OnOpen();
    const auto months = CalendarChallengeManager::Instance().GetAllCompletedNumDict();
    noFlag->SetActive(months.empty());
    scrollView->SetActive(!months.empty());
    // Rounds up to whole rows before adding the spare ones: 4 months give (4 + 2) / 3 = 2 rows,
    // and 4 with the spares.
    ShowRows((months.size() + kSlots - 1) / kSlots + kSpareRows);
    for (int place = 0; place < std::ssize(months); ++place) {
        const auto& [month, wins] = months[place];
        // Place 4, the fifth month, lands in row 1, slot 1.
        itemList[place / kSlots]->UpdateItem(place % kSlots, month, wins);
    }
    scrollView->SetVerticalNormalizedPosition(1.0f);
}

void CalendarCollectionView::ShowRows(size_t count) {
    while (itemList.size() < count) {
        SceneObject& row = rowTemplate->Instantiate(scrollView->content);
        I18N::Apply(row);
        itemList.emplace_back(row.GetComponent<CalendarCollectionItem>());
    }
    for (size_t row = 0; row < itemList.size(); ++row) itemList[row]->SetActive(row < count);
    // UpdateItem only switches pots on, so a reused row would otherwise keep flowers from the last
    // opening.
    HideAllPots();
}

void CalendarCollectionView::HideAllPots() {
    for (const Ref<CalendarCollectionItem>& row : itemList) row->HideAll();
}

CalendarCollectionViewMediator::CalendarCollectionViewMediator(CalendarCollectionView& view)
    : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
}

}  // namespace Corvane::UI
