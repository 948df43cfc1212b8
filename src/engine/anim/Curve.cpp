/*
 * Evaluates a curve either through its ease or, when it has keys, by cubic interpolation between
 * the two keys around the given time. `ReadField` picks the form from the type of the data, and
 * `ReadKeys` checks the keys and fills in the slopes that were left out.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

#include "engine/core/Value.h"

namespace engine {
namespace {

float Secant(const Curve::Key& a, const Curve::Key& b) {
    return (b.value - a.value) / (b.time - a.time);
}

/// Level at a peak or a dip, and otherwise the harmonic mean of both sides, which cannot overshoot.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t i) {
    // A lone key has no neighbour to take a slope from.
    if (keys.size() < 2) return 0.0f;
    if (i == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Secant(keys[i], keys[i + 1]);
    // A positive product means that both slopes have the same sign, so the sum cannot be zero.
    // Slopes 1 and 3 give 6 / 4 = 1.5, nearer to the flatter side.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

std::vector<Curve::Key> ReadKeys(const Value& value) {
    const Value::List& items = value.AsList();
    if (items.empty()) value.Fail("a curve needs at least one key");
    std::vector<Curve::Key> keys;
    for (const Value& item : items) {
        const Value::List& numbers = item.AsList();
        if (numbers.size() != 2 && numbers.size() != 3) item.Fail("expected [time, value, slope?]");
        const Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        // Equal times are refused as well, since `Secant` and `Evaluate` divide by the difference.
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys must be in order of time");
        keys.push_back(key);
    }
    // Slopes need a second pass, because a smooth one depends on the key that follows.
    for (size_t i = 0; i < keys.size(); ++i) {
        const Value::List& numbers = items[i].AsList();
        keys[i].slope = numbers.size() == 3 ? numbers[2].AsFloat() : SmoothSlope(keys, i);
    }
    return keys;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : mKeys(std::make_shared<const std::vector<Key>>(std::move(keys))) {}

float Curve::Evaluate(float time) const {
    // The qualifier is needed, as the member function hides the free one of the same name.
    if (!mKeys) return engine::Evaluate(mEase, time);
    const auto next = std::find_if(mKeys->begin(), mKeys->end(), [&](const Key& k) { return k.time > time; });
    if (next == mKeys->begin()) return next->value;
    const Key& a = *(next - 1);
    if (next == mKeys->end()) return a.value;

    // Cubic Hermite interpolation.
    const float span = next->time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1.0f - t;
    // Slopes are per unit of time, hence the factor `span`. From (0, 0) to (2, 4) with level
    // slopes, time 1 gives 2; a slope of 1 at the first key adds 2 * 0.5 * 0.5 * 0.5 = 0.25.
    return a.value + (next->value - a.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (a.slope * rest - next->slope * t);
}

void ReadField(const Value& value, Curve& out) {
    if (value.IsString()) {
        Ease ease = Ease::Linear;
        ReadField(value, ease);
        out = ease;
    } else if (value.IsNumber()) {
        out = Curve::Constant(value.AsFloat());
    } else {
        out = Curve(ReadKeys(value));
    }
}

}  // namespace engine
