/// Fades the screen in from black, then closes itself.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ScreenTransitionUI final : public UIWindowBase {
public:
    void OnOpen() override;

private:
    Scope mFade;
};

class ScreenTransitionUIMediator final : public WindowMediator<ScreenTransitionUI> {
public:
    using WindowMediator::WindowMediator;
};

}  // namespace Corvane::UI
