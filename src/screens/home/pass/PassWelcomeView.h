/// Announces, once a month, that the pass is running and for how long.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class PassWelcomeView final : public UIWindowBase {
public:
    Ref<Button> continueBtn;
    Ref<Button> close;
    Ref<Text> timerText;

    void Bind(Fields& fields) override;
    void OnOpen() override;
};

class PassWelcomeViewMediator final : public WindowMediator<PassWelcomeView> {
public:
    explicit PassWelcomeViewMediator(PassWelcomeView& view);
};

}  // namespace Corvane::UI
