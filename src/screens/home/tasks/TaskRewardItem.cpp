/*
 * Draws a task's first reward into the caller's icon and text, and formats progress, so that the
 * rows and the banner look alike.
 */
#include "screens/home/tasks/TaskRewardItem.h"

#include "framework/i18n/I18N.h"
#include "framework/ui/UIHelper.h"
#include "player/TaskManager.h"

namespace Corvane::UI {

void ShowFirstTaskReward(int taskId, Image& icon, Text& count) {
    const std::vector<GeneralReward> rewards = TaskManager::Instance().GetTaskReward(taskId);
    // An empty reward stands in when there is none, so the lines below need no separate case.
    const GeneralReward first = rewards.empty() ? GeneralReward() : rewards.front();
    icon.sprite = UIHelper::GetItemSprite(first.itemType);
    icon.SetNativeSize();
    icon.SetActive(icon.sprite != nullptr);
    count.SetActive(!rewards.empty());
    // Five bombs read "x5", while 500 coins read "500".
    count.text = (first.itemType == ItemType::Coin ? "" : "x") + I18N::FormatN0(first.itemNum);
}

std::string TaskProgress(int done, int target) {
    return I18N::FormatN0(done) + "/" + I18N::FormatN0(target);
}

}  // namespace Corvane::UI
