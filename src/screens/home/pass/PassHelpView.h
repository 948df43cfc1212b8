/// Explains the monthly pass in three pictures. A tap anywhere closes it.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class PassHelpView final : public UIWindowBase {
public:
    void OnOpen() override;
    /// The usual entrance, over a darker mask.
    void EnterAnim(UIAnimCallBack animComplete) override;
};

class PassHelpViewMediator final : public WindowMediator<PassHelpView> {
public:
    explicit PassHelpViewMediator(PassHelpView& view);
};

}  // namespace Corvane::UI
