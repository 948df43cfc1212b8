#include "engine/anim/Ease.h"

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings out by a tenth of the way.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / kPeriod);
}

/// A fall and three bounces, each half as long as the one before, played backwards.
float InBounce(float t) {
    constexpr float kTimeInFalls = 2.75f;
    float x = (1.0f - t) * kTimeInFalls + 1.0f;  // The first fall is the second half of an arc.
    float halfArc = 1.0f;
    while (x > 2.0f * halfArc && halfArc > 0.125f) {
        x -= 2.0f * halfArc;
        halfArc *= 0.5f;
    }
    return x * (2.0f * halfArc - x);
}

/// The "in" form of a family; "out" and "in-out" are its mirror images. In the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1.0f - std::cos(t * kPi * 0.5f); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10.0f * (t - 1.0f)); }},
    {"Circ", [](float t) { return 1.0f - std::sqrt(1.0f - t * t); }},
    {"Back", InBack},
    {"Elastic", InElastic},
    {"Bounce", InBounce},
};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::string_view kFormNames[] = {"In", "Out", "InOut"};

const Family& FamilyOf(Ease ease) {
    return kFamilies[(static_cast<int>(ease) - 1) / kFormCount];
}

Form FormOf(Ease ease) {
    return static_cast<Form>((static_cast<int>(ease) - 1) % kFormCount);
}

std::string NameOf(Ease ease) {
    if (ease == Ease::Linear) return "Linear";
    return std::string(kFormNames[FormOf(ease)]).append(FamilyOf(ease).name);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f || ease == Ease::Linear) return Clamp01(t);
    const auto in = FamilyOf(ease).in;
    switch (FormOf(ease)) {
        case kIn: return in(t);
        case kOut: return 1.0f - in(1.0f - t);
        default: return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
    }
}

void ReadField(const Value& value, Ease& out) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        if (NameOf(static_cast<Ease>(i)) != value.AsString()) continue;
        out = static_cast<Ease>(i);
        return;
    }
    value.Fail("unknown ease \"" + value.AsString() + "\"");
}

}  // namespace engine
