/// Lets the player pick the background of the home page and the board from the themes unlocked so far.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/themes/ThemeItem.h"

namespace Corvane::UI {

class ThemeView final : public UIWindowBase {
public:
    Ref<Button> backBtn;
    Ref<Transform> content;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;

    /// Frames that theme's tile and no other.
    void SelectIndex(int index) const;

private:
    void CreateItems(int count);

    std::vector<Ref<ThemeItem>> mThemeItems;  // One for each theme, then the placeholder.
};

class ThemeViewMediator final : public WindowMediator<ThemeView> {
public:
    explicit ThemeViewMediator(ThemeView& view);
};

}  // namespace Corvane::UI
