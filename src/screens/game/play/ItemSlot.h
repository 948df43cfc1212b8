/// One item of the play screen's dock: its button and the labels that say what a press will cost.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/game/play/ItemTerms.h"

namespace Corvane::UI {

class ItemSlot {
public:
    /// The template's names for a slot's nodes.
    struct Names {
        const char* button;
        const char* stockPrefix;  ///< Before "ItemAddBtn" and "ItemNumText".
        const char* labelPrefix;  ///< Before "Infinity", "Lock", "Price" and "UnlockLevel".
    };

    const ItemTerms& terms;
    Ref<Button> button;
    Ref<Graphic> addButton;  ///< The price, shown in place of the count when none is held.
    Ref<SceneObject> infinity;
    Ref<SceneObject> lock;

    ItemSlot(ItemType item, Names names) : terms(ItemTerms::Of(item)), mNames(names) {}
    void Bind(Fields& fields);

    /// Shows the count or the price, and leaves the lock and the infinity label as they are.
    void UpdateCount();
    void HideCount();

    void ShowLocked();
    void ShowFree();
    /// The same, leaving the price as an earlier showing left it.
    void ShowFreeOverPrice();
    void ShowCount();

private:
    void ShowMarks(bool locked, bool free);

    Names mNames;
    Ref<Text> mNumText;
    Ref<Text> mPriceText;
    Ref<Text> mUnlockText;
};

}  // namespace Corvane::UI
