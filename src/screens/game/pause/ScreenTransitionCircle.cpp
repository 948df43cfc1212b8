/*
 * Plays the whole wipe as the window's entrance: 0.9 seconds to close, 0.3 covered, 0.9 to open.
 * The actions kept by the latest refresh run at 1.2 seconds, just before the circle opens again.
 */
#include "screens/game/pause/ScreenTransitionCircle.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "framework/core/LogManager.h"

namespace Corvane::UI {
namespace {

constexpr float kCoveredSeconds = 0.3f;

}  // namespace

void ScreenTransitionCircle::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(transitionImage));
}

void ScreenTransitionCircle::EnterAnim(UIAnimCallBack animComplete) {
    const auto setRadius = [this](float radius) { transitionImage->inputRadius = radius; };
    setRadius(1.0f);
    Sequence(Transition())
        .Append(FloatTo(*this, 1.0f, 0.0f, mScreenTransitionTime, setRadius).Ease(Ease::OutQuart))
        .AppendInterval(kCoveredSeconds)
        .AppendCallback([this] {
            // Emptied before anything runs, so the actions cannot run twice, and one that
            // refreshes this window does not overwrite the list being read.
            const UIArgs actions = std::exchange(mWhenCovered, {});
            for (const size_t index : {0, 1}) {
                if (const Action action = actions.Get<Action>(index)) action();
            }
        })
        .Append(FloatTo(*this, 0.0f, 1.0f, mScreenTransitionTime, setRadius).Ease(Ease::InQuint))
        .OnComplete([this, animComplete = std::move(animComplete)] {
            LogManager::Log("一次完整的Shader过场动画完成.");
            // The entrance is reported as finished before the close begins the exit.
            animComplete();
            Close();
        });
}

}  // namespace Corvane::UI
