/*
 * Draws one cell from an item type and a count, so 3 reads "x3"; the image is resized after its
 * sprite changes, to fit the new picture.
 */
#include "screens/home/pass/PassItemReward.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIHelper.h"

namespace Corvane::UI {

void PassItemReward::Bind(Fields& fields) {
    fields(FIELD(itemImage));
    fields(FIELD(itemNum));
}

void PassItemReward::UpdateItem(ItemType itemType, int num) {
    itemImage->sprite = UIHelper::GetItemSprite(itemType);
    itemImage->SetNativeSize();
    itemNum->text = "x" + std::to_string(num);
}

}  // namespace Corvane::UI
