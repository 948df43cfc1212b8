/// The standard easing functions.
#pragma once

namespace engine {

class Value;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to t = 0 and exactly 1 from t = 1; back and elastic overshoot in between.
float Evaluate(Ease ease, float t);

/// The enumerator's name, such as `OutBack`.
void ReadField(const Value& value, Ease& out);

}  // namespace engine
