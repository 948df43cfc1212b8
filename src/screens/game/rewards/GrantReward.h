/// How the reward popup and the floating rewards put what they show into the player record.
#pragma once

#include <string>
#include <string_view>

#include "player/RewardDataWrapper.h"
#include "player/Rewards.h"

namespace Corvane::UI {

/// Gives coins or items, saved at once, and reports them to the analytics under their source.
void GrantReward(ItemType type, int count, std::string_view source);

/// A bundle handed out through the reward popup. It is the player's the moment it is handed over, before
/// anything of it is shown, so that it is kept if the popup is never collected. All its parts are one
/// save, and so are they with whatever the caller's own transaction takes for it.
class RewardHandout {
public:
    /// Grants the bundle. A bundle from the shop marks the shop as bought from.
    RewardHandout(const RewardDataWrapper& bundle, std::string source);

    /// A watched video grants the bundle once more, and it shows its counts doubled.
    void Double();
    const RewardDataWrapper& Bundle() const { return mBundle; }

private:
    void Grant() const;

    RewardDataWrapper mBundle;
    std::string mSource;
};

}  // namespace Corvane::UI
