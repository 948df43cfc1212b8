/// The golden rush's button on the home page and the win screens (template piece `golden_rush_entry`),
/// with its countdown and badge. Its screen wires the button and says when to update.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class GoldenRushEntry final : public Component {
public:
    Ref<Button> activityEntry;
    Ref<Text> activityTimerText;
    Ref<Text> goldenNumText;  ///< Its parent is the badge.

    void Bind(Fields& fields) override;

    /// Shows the entry and the time left while the event runs or its end has yet to be handled.
    void UpdateEntry();
    /// The number of reward tiers waiting to be claimed.
    void UpdateBadge();
};

}  // namespace Corvane::UI
