#include "screens/home/tasks/TaskRewardItem.h"

#include <fmt/core.h>

#include "framework/ui/UIHelper.h"
#include "player/TaskManager.h"

namespace Corvane::UI {

void ShowFirstTaskReward(int taskId, Image& icon, Text& count) {
    const std::vector<GeneralReward> rewards = TaskManager::Instance().GetTaskReward(taskId);
    const GeneralReward first = rewards.empty() ? GeneralReward() : rewards.front();
    icon.sprite = UIHelper::GetItemSprite(first.itemType);
    icon.SetNativeSize();
    icon.SetActive(icon.sprite != nullptr);
    count.SetActive(!rewards.empty());
    count.text = fmt::format("{}{}", first.itemType == ItemType::Coin ? "" : "x", first.itemNum);
}

}  // namespace Corvane::UI
