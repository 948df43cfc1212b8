/// Asks whether to leave the game.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class ExitGameView final : public UIWindowBase {
public:
    Ref<Button> yes;
    Ref<Button> no;
    Ref<Button> close;

    void Bind(Fields& fields) override;
    bool OnBackPressed() override { return true; }  // The back key is what opened it.
};

class ExitGameViewMediator final : public WindowMediator<ExitGameView> {
public:
    explicit ExitGameViewMediator(ExitGameView& view);
};

}  // namespace Corvane::UI
