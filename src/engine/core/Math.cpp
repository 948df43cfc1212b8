/*
 * Maps rectangles through an affine transform and inverts such transforms.
 */
#include "engine/core/Math.h"

namespace engine {

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Half the size of the upright box around the result: under a quarter turn, half (2, 1)
    // becomes (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A transform that flattens everything gets zero axes instead of infinities.
    const float k = std::isnormal(determinant) ? 1.0f / determinant : 0.0f;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * k, Vec2(-yAxis.x, xAxis.x) * k,
                   std::isnormal(zScale) ? 1.0f / zScale : 0.0f};
    // Needs the inverse axes, so it comes after them.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace engine
