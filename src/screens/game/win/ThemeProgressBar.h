/// The bar that counts levels toward the next background theme. When it fills, it selects that theme
/// and fades the win screen's background over to it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class ThemeProgressBar final : public Component {
public:
    Ref<Image> themeProgress;
    Ref<Text> themeProgressText;
    Ref<Transform> nextBgTrans;
    Ref<Image> nextBgIcon;
    Ref<Image> bg;     ///< The screen's background.
    Ref<Image> newBg;  ///< Lies over it.

    void Bind(Fields& fields) override;

    /// Shows the bar as it stood at the level just won.
    void ShowBeforeWin(int wonLevel);
    /// Runs on to the present level.
    Sequence PlayThemeProgress();

private:
    void ShowNextUnlockLevel();
    void SwitchTheme();
};

}  // namespace Corvane::UI
