/// Announces a new cycle of the golden rush.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

// HomePageUI::CheckNewActivity() opens it when ProcessActivityData() returns true.
class ActivityGoldenRushWelcomeView final : public UIWindowBase {
public:
    Ref<Button> close;
    // Does the same as close: it dismisses the window and starts no board.
    Ref<Button> start;

    void Bind(Fields& fields) override;
};

class ActivityGoldenRushWelcomeViewMediator final : public WindowMediator<ActivityGoldenRushWelcomeView> {
public:
    explicit ActivityGoldenRushWelcomeViewMediator(ActivityGoldenRushWelcomeView& view);
};

}  // namespace Corvane::UI
