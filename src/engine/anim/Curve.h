/// A function of normalised time: a standard ease, or a smooth line through keys.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Ease.h"

namespace engine {

/// Cheap to copy. Linear by default.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slope = 0.0f;
    };

    Curve(Ease ease = Ease::Linear) : mEase(ease) {}
    /// At least one key, in order of time. Beyond its ends the curve is level.
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({Key{0.0f, value}}); }

    float Evaluate(float time) const;

private:
    Ease mEase = Ease::Linear;
    std::shared_ptr<const std::vector<Key>> mKeys;
};

/// The name of an ease, a constant, or a list of keys `[time, value]` or `[time, value, slope]`.
/// Slopes left out are chosen so that the curve never swings beyond its keys.
void ReadField(const Value& value, Curve& out);

}  // namespace engine
