/// Vectors, rectangles and colours. The y axis points up everywhere, on the screen too.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

constexpr float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

/// Unclamped, so that overshooting eases work.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour with channels from 0 to 1; white by default.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

/// Maps one space into another. The world is flat: z is only a drawing depth, so it is scaled and
/// shifted but never mixed with x and y.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    float zScale = 1.0f;
    Vec3 origin{0.0f};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Apply(Vec2 p) const { return Direction(p) + Vec2(origin); }
    Vec3 Apply(Vec3 p) const { return {Apply(Vec2(p)), origin.z + zScale * p.z}; }
    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    /// True when a scale of zero has flattened the space; `Inverse` then maps everything to zero.
    bool Degenerate() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    Affine Inverse() const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), zScale * inner.zScale, Apply(inner.origin)};
    }
};

}  // namespace engine
