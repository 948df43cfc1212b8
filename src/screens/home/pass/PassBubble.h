/// The speech bubble that previews a reward of the pass or the golden rush. Its owner binds the parts
/// under its own names.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "screens/home/pass/PassItemReward.h"

namespace Corvane::UI {

struct PassBubble {
    /// Canvas units that the background is wider than its cells.
    static constexpr float kFreePadding = 180.0f;
    static constexpr float kPaidPadding = 190.0f;

    Ref<Canvas> node;
    Ref<Transform> background;
    std::vector<Ref<PassItemReward>> cells;

    /// Shows it unclipped, so that a row at the top of the list still has all of its bubble.
    void Show() const;
    void Hide() const { node->SetActive(false); }
    bool IsShown() const { return node->ActiveInHierarchy(); }

    /// One cell for each part, on a background as wide as they need.
    void ShowParts(const std::vector<GeneralReward>& parts, float padding) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
};

}  // namespace Corvane::UI
