/// Asks for a rating in the store.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class RateUsView final : public UIWindowBase {
public:
    Ref<Button> closeBtn;
    // Closes the window without asking for a rating, just as closeBtn does.
    Ref<Button> downVoteBtn;
    // The one button that calls RateUs, before the window closes.
    Ref<Button> upVoteBtn;

    void Bind(Fields& fields) override;
};

class RateUsViewMediator final : public WindowMediator<RateUsView> {
public:
    explicit RateUsViewMediator(RateUsView& view);
};

}  // namespace Corvane::UI
