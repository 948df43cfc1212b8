#include "screens/home/tasks/TaskRewardItem.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "framework/ui/UIHelper.h"
#include "player/TaskManager.h"

namespace Corvane::UI {
namespace {

void ShowItem(Image& icon, ItemType itemType) {
    icon.sprite = UIHelper::GetItemSprite(itemType);
    icon.SetNativeSize();
    icon.SetActive(icon.sprite != nullptr);
}

}  // namespace

void ShowFirstTaskReward(int taskId, Image& icon, Text& count) {
    const std::vector<GeneralReward> rewards = TaskManager::Instance().GetTaskReward(taskId);
    const GeneralReward first = rewards.empty() ? GeneralReward() : rewards.front();
    ShowItem(icon, first.itemType);
    count.SetActive(!rewards.empty());
    count.text = fmt::format("{}{}", first.itemType == ItemType::Coin ? "" : "x", first.itemNum);
}

void TaskRewardItem::Bind(Fields& fields) {
    fields(FIELD(itemImage));
    fields(FIELD(itemNum));
}

void TaskRewardItem::UpdateItem(ItemType itemType, int num) {
    ShowItem(*itemImage, itemType);
    itemNum->text = fmt::format("x{}", num);
}

}  // namespace Corvane::UI
