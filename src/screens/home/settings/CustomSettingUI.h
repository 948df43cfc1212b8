/// A small settings window with only the automatic-shuffle switch. Nothing opens it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class CustomSettingUI final : public UIWindowBase {
public:
    Ref<Button> closeButton;
    Ref<Toggle> autoTipsToggle;

    void Bind(Fields& fields) override;
    void OnOpen() override;
};

class CustomSettingUIMediator final : public WindowMediator<CustomSettingUI> {
public:
    explicit CustomSettingUIMediator(CustomSettingUI& view);
};

}  // namespace Corvane::UI
