#include "screens/game/win/LevelBoxBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "player/UserProxy.h"

namespace Corvane::UI {
namespace {

constexpr int kShortBarSteps = 5;
constexpr int kLongBarSteps = 10;
constexpr int kLongBarLevel = 32;

constexpr float kFillSeconds = 0.5f;
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LevelBoxBar::Bind(Fields& fields) {
    fields(FIELD(boxProgress));
    fields(FIELD(boxProgressText));
    fields(FIELD(group));
}

void LevelBoxBar::CountWin() {
    // A bar that was begun before the long bar's level stays short.
    const int level = Player().CurLevel();
    const int saved = Player().BoxOpenCount();
    mSteps = level >= kLongBarLevel && saved <= level - kLongBarLevel ? kLongBarSteps : kShortBarSteps;

    const int before = std::clamp(saved, 0, mSteps);
    boxProgress->fillAmount = FillAt(before);
    ShowCount(before);
    group->alpha = 1.0f;

    mWins = std::min(before + 1, mSteps);
    Player().SetBoxOpenCount(mWins);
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
