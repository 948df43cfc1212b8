#include "framework/utils/CorvaneAPIExtension.h"

#include <charconv>
#include <numeric>
#include <optional>
#include <string>

#include "framework/core/LogManager.h"

namespace Corvane::CorvaneAPIExtension {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A comma separates thousands only after a digit of the whole part.
std::string WithoutThousandsSeparators(std::string_view text) {
    const size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
        if (text[i] != ',' || i > wholeEnd || !afterDigit) plain += text[i];
    }
    return plain;
}

}  // namespace

int ToInt(std::string_view text, int defaultValue) {
    return Parse<int>(text).value_or(defaultValue);
}

float ToFloat(std::string_view text, int defaultValue) {
    const std::optional<float> number = Parse<float>(WithoutThousandsSeparators(text));
    return number && std::isfinite(*number) ? *number : static_cast<float>(defaultValue);
}

int GetRandomWithWeight(std::span<const int> weights) {
    int roll = Random::Shared().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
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

}  // namespace Corvane::CorvaneAPIExtension
