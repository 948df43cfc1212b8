/// Offers the paid lane of this month's pass.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

// The timer text is filled in by OnOpen, so it is current as of each opening.
class PassBuyView final : public UIWindowBase {
public:
    Ref<Button> buyPass;
    Ref<Button> close;
    Ref<Text> timerText;

    void Bind(Fields& fields) override;
    void OnOpen() override;
};

// The constructor subscribes to both buttons, so the view must be bound first.
class PassBuyViewMediator final : public WindowMediator<PassBuyView> {
public:
    explicit PassBuyViewMediator(PassBuyView& view);
};

}  // namespace Corvane::UI
