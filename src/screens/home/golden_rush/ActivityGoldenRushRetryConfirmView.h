/// Warns that starting the board again loses the golden tiles cleared on it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ActivityGoldenRushRetryConfirmView final : public UIWindowBase {
public:
    Ref<Button> close;
    Ref<Button> confirm;
    Ref<Text> lossGoldenNumText;

    void Bind(Fields& fields) override;
    void OnOpen() override;
};

class ActivityGoldenRushRetryConfirmViewMediator final
    : public WindowMediator<ActivityGoldenRushRetryConfirmView> {
public:
    explicit ActivityGoldenRushRetryConfirmViewMediator(ActivityGoldenRushRetryConfirmView& view);
};

}  // namespace Corvane::UI
