/*
 * Fits the game's picture into a window by limiting each side by the other, and reads window sizes
 * from text.
 */
#include "platform/desktop/Picture.h"

#include <charconv>

namespace platform {
namespace {

using engine::Vec2;

// Width over height.
constexpr float kWidestAspect = 3.0f / 4.0f;
constexpr float kNarrowestAspect = 9.0f / 22.0f;

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must fill the whole text, so "960px" is refused, as is one too large for an int.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

}  // namespace

Picture Picture::In(Vec2 window) {
    // A window of 1920x1080 gets a picture of 810x1080, and one of 900x2400 gets 900x2200.
    const Vec2 size{std::min(window.x, std::round(window.y * kWidestAspect)),
                    std::min(window.y, std::round(window.x / kNarrowestAspect))};
    const Vec2 margin = (window - size) * 0.5f;
    // Rounded down to keep the origin on whole pixels: a spare width of 1111 puts it at 555.
    return {window, {std::floor(margin.x), std::floor(margin.y)}, size};
}

std::optional<Vec2> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2(*width, *height);
}

}  // namespace platform
