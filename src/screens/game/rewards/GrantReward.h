/// How the reward popup and the floating rewards put what they show into the player record.
#pragma once

#include <string_view>

#include "player/Rewards.h"

namespace Corvane::UI {

/// Gives coins or items, saved at once, and reports them to the analytics under their source.
void GrantReward(ItemType type, int count, std::string_view source);

}  // namespace Corvane::UI
