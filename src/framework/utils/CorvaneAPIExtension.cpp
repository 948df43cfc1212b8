/*
 * Parses numbers strictly, picks indices by weight and measures how far sprites overlap. The
 * public parsers share one template that accepts a text only as a whole, and ParseFloat removes
 * thousands separators before calling it. The overlap test for objects reduces each to a rectangle
 * and passes both to the overload for rectangles.
 */
#include "framework/utils/CorvaneAPIExtension.h"

#include <charconv>
#include <numeric>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/LogManager.h"

namespace Corvane::CorvaneAPIExtension {
namespace {

// Gives none for blank text, for a number out of the type's range and for trailing characters, so
// "12px" is not read as 12.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // std::from_chars rejects a leading plus, so it is removed. In "+-5" it stays, so that the
    // text fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A comma separates thousands only after a digit of the whole part.
std::string WithoutThousandsSeparators(std::string_view text) {
    // Without a point or exponent this is npos, and the whole text counts as the whole part.
    // "1,234.5" becomes "1234.5", while "1.5,0" and ",5" keep their comma and then fail to parse.
    const size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
        if (text[i] != ',' || i > wholeEnd || !afterDigit) plain += text[i];
    }
    return plain;
}

/// Half as wide and high as the object's sprite; empty without one.
Rect SpriteCore(const SceneObject& object) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return {};
    const Vec2 center(object.transform().Position());
    // A quarter of the size to each side of the centre: a sprite 4 wide reaches 1 each way, which
    // makes the core 2 wide.
    const Vec2 reach = renderer->sprite->WorldSize() * 0.25f;
    return {center - reach, center + reach};
}

}  // namespace

int ToInt(std::string_view text, int defaultValue) {
    return Parse<int>(text).value_or(defaultValue);
}

float ToFloat(std::string_view text, int defaultValue) {
    return ParseFloat(text).value_or(static_cast<float>(defaultValue));
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = Parse<float>(WithoutThousandsSeparators(text));
    // std::from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int GetRandomWithWeight(std::span<const int> weights) {
    int roll = Random::Shared().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 2, 0, 3 the roll is 0 to 4. A roll of 3 passes the first weight and becomes
        // 1, passes the zero weight, and picks index 2. A zero weight is never picked, because the
        // roll is not below 0.
        if (roll < weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    LogManager::LogError("权值计算有误...");
    return -1;
}

float GetOverlapsRectArea(const Rect& a, const Rect& b) {
    const Rect overlap = a.Intersection(b);
    return overlap.Empty() ? 0.0f : overlap.Width() * overlap.Height();
}

bool GetOverlapsRectArea(const SceneObject& a, const SceneObject& b, float& area) {
    area = GetOverlapsRectArea(SpriteCore(a), SpriteCore(b));
    return area > 0.0f;
}

}  // namespace Corvane::CorvaneAPIExtension
