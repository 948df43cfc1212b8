/// The bar that counts wins toward the level box: five of them at first, ten from level 32 on.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class LevelBoxBar final : public Component {
public:
    Ref<Image> boxProgress;
    Ref<Text> boxProgressText;
    Ref<CanvasGroup> group;

    void Bind(Fields& fields) override;

    /// Saves one more win toward the box, but goes on showing the count before it. Call it after the
    /// level has moved on.
    void CountWin();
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
