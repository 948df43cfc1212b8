/// The picture and count of a task's reward.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Rewards.h"

namespace Corvane::UI {

/// Shows the first reward of a task, coins as a bare number; a task without rewards shows nothing.
void ShowFirstTaskReward(int taskId, Image& icon, Text& count);

/// A cell for any one reward.
class TaskRewardItem final : public Component {
public:
    Ref<Image> itemImage;
    Ref<Text> itemNum;

    void Bind(Fields& fields) override;
    void UpdateItem(ItemType itemType, int num);
};

}  // namespace Corvane::UI
