/// The bar that shows the wins toward the level box.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"
#include "game/play/WonBoard.h"

namespace Corvane::UI {

class LevelBoxBar final : public Component {
public:
    Ref<Image> boxProgress;
    Ref<Text> boxProgressText;
    Ref<CanvasGroup> group;

    void Bind(Fields& fields) override;

    /// Shows the count before the win; `PlayBoxProgress` runs on to the win's.
    void ShowBeforeWin(const WonBoard& win);
    /// Whether that win has filled the box.
    bool IsFull() const { return mWins == mSteps; }
    /// Runs up to the new count.
    Sequence PlayBoxProgress();
    /// Makes way for the opening box.
    Tween FadeOut();

private:
    float FillAt(int wins) const { return static_cast<float>(wins) / static_cast<float>(mSteps); }
    void ShowCount(int wins);

    int mSteps = 1;
    int mWins = 0;
};

}  // namespace Corvane::UI
