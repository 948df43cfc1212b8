/// The banner that explains each stage of the guide game, in place of the play screen's header and dock.
#pragma once

#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class GuideTextBanner final : public Component {
public:
    Ref<Transform> guideTextBg;
    Ref<Text> guideText;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;

    void Bind(Fields& fields) override;

    /// Unfolds in the middle of the screen with the present stage's text, rises to the top and calls back.
    void GuideInfoEnter(Action callback);
    /// Leaves and calls back; with `again` it first enters anew for the next stage.
    void GuideInfoExit(Action callback, bool again);

private:
    void ShowAllTopAndBottomUI();
    void HideAllTopAndBottomUI();
};

}  // namespace Corvane::UI
