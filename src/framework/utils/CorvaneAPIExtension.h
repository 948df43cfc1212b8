/// Small operations on data: random picks, shuffling, parsing with a default, overlap of rectangles.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/core/Namespaces.h"

namespace engine {
class SceneObject;
}

namespace Corvane::CorvaneAPIExtension {

constexpr bool IsNull(const void* reference) {
    return reference == nullptr;
}

constexpr bool IsNotNull(const void* reference) {
    return reference != nullptr;
}

/// Blanks around the number and a leading sign are allowed; anything else gives the default.
int ToInt(std::string_view text, int defaultValue = 0);
/// Also allows a decimal point, an exponent and commas between thousands, whatever the locale.
float ToFloat(std::string_view text, int defaultValue = 0);
/// Like `ToFloat`, but none in place of a default.
std::optional<float> ParseFloat(std::string_view text);

/// Truncates toward zero.
constexpr int ToInt(float value) {
    return static_cast<int>(value);
}

constexpr float D2R(float degrees) {
    return degrees * kDegToRad;
}

constexpr float R2D(float radians) {
    return radians / kDegToRad;
}

bool Do(bool condition, auto&& action) {
    if (condition) action();
    return condition;
}

/// Calls `action(index, element)`; the list may change meanwhile.
void ForEach(auto& list, auto&& action) {
    for (size_t i = 0; i < list.size(); ++i) action(static_cast<int>(i), list[i]);
}

/// Throws for an empty list.
auto GetRandom(const auto& list) {
    if (list.empty()) throw std::invalid_argument("GetRandom: the list is empty");
    return list[Random::Shared().Range(0, static_cast<int>(list.size()))];
}

void Shuffle(auto& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Shared().Range(0, count)], list[count - 1]);
    }
}

/// An index, each with a chance in proportion to its weight; -1 when no weight is positive.
int GetRandomWithWeight(std::span<const int> weights);

/// The same over (key, weight) pairs, such as a map's. Throws when no weight is positive.
template <class Pairs>
requires requires {
    typename Pairs::value_type::first_type;
}
auto GetRandomWithWeight(const Pairs& weightByKey) {
    std::vector<int> weights;
    weights.reserve(std::size(weightByKey));
    for (const auto& [key, weight] : weightByKey) weights.push_back(weight);
    const int index = GetRandomWithWeight(weights);
    if (index < 0) throw std::invalid_argument("GetRandomWithWeight: no weight is positive");
    return std::next(weightByKey.begin(), index)->first;
}

/// 0 for rectangles that only touch.
float GetOverlapsRectArea(const Rect& a, const Rect& b);
/// The same for the middle quarters of two objects' sprites; false without an overlap or a sprite.
bool GetOverlapsRectArea(const SceneObject& a, const SceneObject& b, float& area);

}  // namespace Corvane::CorvaneAPIExtension
