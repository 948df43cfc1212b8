/// Closes a circle over the screen and opens it again. Open it with animation; `Refresh` takes up to two
/// actions, which run while nothing can be seen.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/game/pause/CircleWipe.h"

namespace Corvane::UI {

class ScreenTransitionCircle final : public UIWindowBase {
public:
    Ref<CircleWipe> transitionImage;

    void Bind(Fields& fields) override;
    void OnRefresh(const UIArgs& args) override { mWhenCovered = args; }
    void EnterAnim(UIAnimCallBack animComplete) override;
    void ExitAnim(UIAnimCallBack animComplete) override { animComplete(); }

private:
    float mScreenTransitionTime = 0.9f;  // Each way.
    UIArgs mWhenCovered;
};

class ScreenTransitionCircleMediator final : public WindowMediator<ScreenTransitionCircle> {
public:
    using WindowMediator::WindowMediator;
};

}  // namespace Corvane::UI
