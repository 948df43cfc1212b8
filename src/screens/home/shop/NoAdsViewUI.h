/// The stand-alone offer of ad removal. Granting it closes the window.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class NoAdsViewUI final : public UIWindowBase {
public:
    Ref<Button> noAdsButton;
    Ref<Button> closeButton;

    void Bind(Fields& fields) override;
};

class NoAdsViewUIMediator final : public WindowMediator<NoAdsViewUI> {
public:
    explicit NoAdsViewUIMediator(NoAdsViewUI& view);
};

}  // namespace Corvane::UI
