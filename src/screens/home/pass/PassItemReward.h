/// One cell of a preview bubble: an item's picture and its count.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Rewards.h"

namespace Corvane::UI {

class PassItemReward : public Component {
public:
    Ref<Image> itemImage;
    Ref<Text> itemNum;

    void Bind(Fields& fields) override;
    void UpdateItem(ItemType itemType, int num);
};

}  // namespace Corvane::UI
