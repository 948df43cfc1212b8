/// The rules on two pages, behind the play screen's help button.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class HelpView final : public UIWindowBase {
public:
    Ref<Button> close;
    Ref<SceneObject> step1;
    Ref<SceneObject> step2;
    // Both dots stay visible; ShowPage only swaps their sprites.
    Ref<Image> point1;
    Ref<Image> point2;
    Ref<Text> helpInfo;
    // Active on the second page only, as rightArrow is on the first, so neither can lead past an
    // end.
    Ref<Button> leftArrow;
    Ref<Button> rightArrow;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;

    // Sets the whole page state instead of toggling it, so a repeated call leaves the same
    // picture.
    void ShowStep1() { ShowPage(true); }
    void ShowStep2() { ShowPage(false); }

private:
    void ShowPage(bool first);
};

class HelpViewMediator final : public WindowMediator<HelpView> {
public:
    explicit HelpViewMediator(HelpView& view);
};

}  // namespace Corvane::UI
