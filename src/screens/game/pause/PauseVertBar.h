/// A lighter pause menu: a column of round buttons that unrolls from the corner of the screen.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class PauseVertBar final : public UIWindowBase {
public:
    Ref<Transform> pauseViewBg;
    Ref<Button> settingButton;
    Ref<Toggle> soundToggle;
    Ref<Button> regameButton;
    Ref<Button> quitButton;

    void Bind(Fields& fields) override;
    void OnOpen() override;

    /// Rolls up, closes and runs the follow-up. Refused while the bar is moving.
    void Recover(Action followUp = {});

private:
    void Extend();

    Scope mMotion;
};

class PauseVertBarMediator final : public WindowMediator<PauseVertBar> {
public:
    explicit PauseVertBarMediator(PauseVertBar& view);
};

}  // namespace Corvane::UI
