/// The picture and count of a task's reward.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/pass/PassItemReward.h"

namespace Corvane::UI {

/// Shows the first reward of a task, coins as a bare number; a task without rewards shows nothing.
void ShowFirstTaskReward(int taskId, Image& icon, Text& count);
/// "done/target", each grouped by the language.
std::string TaskProgress(int done, int target);

/// A cell for any one reward.
class TaskRewardItem final : public PassItemReward {};

}  // namespace Corvane::UI
