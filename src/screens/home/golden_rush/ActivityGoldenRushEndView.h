/// Tells the player that the golden rush is over. Opening it closes the cycle.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ActivityGoldenRushEndView final : public UIWindowBase {
public:
    Ref<Button> close;
    Ref<Button> ok;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;
};

class ActivityGoldenRushEndViewMediator final : public WindowMediator<ActivityGoldenRushEndView> {
public:
    explicit ActivityGoldenRushEndViewMediator(ActivityGoldenRushEndView& view);
};

}  // namespace Corvane::UI
