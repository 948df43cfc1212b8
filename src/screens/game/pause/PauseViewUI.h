/// Interrupts a board with three choices: go on, start again, or leave. The game's state stays as it was.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class PauseViewUI final : public UIWindowBase {
public:
    Ref<Button> continueButton;
    Ref<Button> closeButton;
    Ref<Button> regameButton;
    Ref<Button> homeButton;

    void Bind(Fields& fields) override;
};

class PauseViewUIMediator final : public WindowMediator<PauseViewUI> {
public:
    explicit PauseViewUIMediator(PauseViewUI& view);

private:
    void Restart();
    void Leave();
};

}  // namespace Corvane::UI
