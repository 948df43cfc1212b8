/// The rules of the golden rush in three pictures. A tap anywhere closes it.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ActivityGoldenRushHelpView final : public UIWindowBase {
public:
    void OnOpen() override;
    /// Dims the screen more than a dialog does, as the pictures stand on no panel.
    void EnterAnim(UIAnimCallBack animComplete) override;
};

class ActivityGoldenRushHelpViewMediator final : public WindowMediator<ActivityGoldenRushHelpView> {
public:
    explicit ActivityGoldenRushHelpViewMediator(ActivityGoldenRushHelpView& view);
};

}  // namespace Corvane::UI
