/// A title, a text and an OK button. `Refresh` takes the two texts.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class CommonTipsDialog final : public UIWindowBase {
public:
    Ref<Text> title;
    Ref<Text> content;
    Ref<Button> okBtn;

    void Bind(Fields& fields) override;
    void OnRefresh(const UIArgs& args) override;
};

class CommonTipsDialogMediator final : public WindowMediator<CommonTipsDialog> {
public:
    explicit CommonTipsDialogMediator(CommonTipsDialog& view);
};

}  // namespace Corvane::UI
