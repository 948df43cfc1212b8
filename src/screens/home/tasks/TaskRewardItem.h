/// The picture and count of a task's reward.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/pass/PassItemReward.h"

namespace Corvane::UI {

/// Shows the first reward of a task, coins as a bare number; a task without rewards shows nothing.
void ShowFirstTaskReward(int taskId, Image& icon, Text& count);

/// A cell for any one reward.
class TaskRewardItem final : public PassItemReward {};

}  // namespace Corvane::UI
