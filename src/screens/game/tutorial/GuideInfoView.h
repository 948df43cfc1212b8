/// The words of a lesson, in a box at the top of the screen or just above the items. `Refresh` takes the
/// text.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class GuideInfoView final : public UIWindowBase {
public:
    Ref<Transform> infoTransTop;
    Ref<Text> infoTextTop;
    Ref<SceneObject> specialTiles;  ///< Pictures of the flowers and seasons, for their lesson.
    Ref<Button> gotItBtn;
    Ref<Transform> infoTransBottom;
    Ref<Text> infoTextBottom;
    Ref<Button> gotItBtnBottom;
    Ref<Transform> verticalLayout;

    void Bind(Fields& fields) override;
    void OnRefresh(const UIArgs& args) override;
    bool OnBackPressed() override { return false; }  // The play screen below still answers it.

    void UpdateText(const std::string& text);

private:
    void PlaceBox(int level);
};

class GuideInfoViewMediator final : public WindowMediator<GuideInfoView> {
public:
    explicit GuideInfoViewMediator(GuideInfoView& view);

private:
    void GotIt();
};

}  // namespace Corvane::UI
