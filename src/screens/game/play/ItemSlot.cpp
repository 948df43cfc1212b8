/*
 * Finds the nodes of one item by joining its name prefixes to fixed endings, then switches them
 * between locked, free, and count or price. The three full states end in ShowMarks, and none of
 * them asks for the lock and the infinity label together. Bind has to run before any of them,
 * since they use the nodes it finds.
 */
#include "screens/game/play/ItemSlot.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/i18n/I18N.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

void SetItemNumFontSize(Text& text, int num) {
    text.text = std::to_string(num);
    // Longer numbers get smaller type: 9 is drawn at 40, 10 to 99 at 36, and 100 or more at 27.
    text.fontSize = num <= 9 ? 40.0f : num <= 99 ? 36.0f : 27.0f;
}

}  // namespace

void ItemSlot::Bind(Fields& fields) {
    const std::string stock = mNames.stockPrefix;
    const std::string label = mNames.labelPrefix;
    fields(mNames.button, button);
    fields(stock + "ItemAddBtn", addButton);
    fields(stock + "ItemNumText", mNumText);
    fields(label + "Infinity", infinity);
    fields(label + "Lock", lock);
    fields(label + "Price", mPriceText);
    fields(label + "UnlockLevel", mUnlockText);
}

void ItemSlot::UpdateCount() {
    const int held = terms.Held();
    addButton->SetActive(held <= 0);
    mPriceText->text = std::to_string(terms.price);
    // The parent is switched rather than the text, so whatever else sits under it goes too.
    mNumText->transform().Parent()->SetActive(held > 0);
    SetItemNumFontSize(*mNumText, held);
    CorvaneAPIExtension::OpaqueChildren(button, true);
}

void ItemSlot::HideCount() {
    mNumText->transform().Parent()->SetActive(false);
}

void ItemSlot::ShowLocked() {
    // ShowFree clears the price and the count; the marks it sets are then replaced by the lock.
    ShowFree();
    ShowMarks(true, false);
    mUnlockText->text = I18N::T("UI_ITEM_UNLOCK_LEVEL", terms.unlockLevel);
}

void ItemSlot::ShowFree() {
    addButton->SetActive(false);
    ShowFreeOverPrice();
}

void ItemSlot::ShowFreeOverPrice() {
    HideCount();
    ShowMarks(false, true);
}

void ItemSlot::ShowCount() {
    UpdateCount();
    ShowMarks(false, false);
}

void ItemSlot::ShowMarks(bool locked, bool free) {
    lock->SetActive(locked);
    // Otherwise the item would show through its lock while both are dimmed.
    CorvaneAPIExtension::GetComponentExt<CanvasGroup>(button).alpha = locked ? 0.0f : 1.0f;
    infinity->SetActive(free);
}

}  // namespace Corvane::UI
