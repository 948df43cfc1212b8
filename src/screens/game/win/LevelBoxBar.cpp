/*
 * Draws the wins toward a box as a fill and a count. `ShowBeforeWin` must come first, as it stores
 * the box's size and the new count that `PlayBoxProgress` runs on to.
 */
#include "screens/game/win/LevelBoxBar.h"

#include <fmt/core.h>

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvane::UI {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LevelBoxBar::Bind(Fields& fields) {
    fields(FIELD(boxProgress));
    fields(FIELD(boxProgressText));
    fields(FIELD(group));
}

void LevelBoxBar::ShowBeforeWin(const WonBoard& win) {
    mSteps = win.boxSteps;
    mWins = win.boxWins;
    // `FillAt` divides by `mSteps`, so that is set first and must not be zero; 3 wins of 5 give
    // 0.6.
    boxProgress->fillAmount = FillAt(win.boxWinsBefore);
    ShowCount(win.boxWinsBefore);
    group->alpha = 1.0f;
}

Sequence LevelBoxBar::PlayBoxProgress() {
    return Sequence(*this)
        .Append(FillTo(boxProgress, FillAt(mWins), kFillSeconds).Ease(Ease::OutCirc))
        .AppendCallback([this] { ShowCount(mWins); });
}

Tween LevelBoxBar::FadeOut() {
    return FadeTo(group, 0.0f, kFadeSeconds).Ease(Ease::OutCirc).Delay(kFadeDelay);
}

void LevelBoxBar::ShowCount(int wins) {
    boxProgressText->text = fmt::format("{}/{}", wins, mSteps);
}

}  // namespace Corvane::UI
