/*
 * Covers a rectangle with a ring of quads around its centre, each reaching from the hole's edge to
 * a circle just beyond the corners. The inner edge scales with inputRadius: at 0 the quads meet in
 * the centre, at 1 they have no area left.
 */
#include "screens/game/pause/CircleWipe.h"

#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace Corvane::UI {
namespace {

constexpr int kSegments = 96;
constexpr float kOverreach = 1.01f;  // The straight outer edges of the segments must still clear the corners.

Vec2 Direction(int segment) {
    // The modulo gives segment 96 the very angle of segment 0, so the ring closes without a seam.
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(segment % kSegments) / kSegments;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void CircleWipe::Paint(Painter& painter) const {
    const Rect area = transform().LocalRect();
    const float outer = kOverreach * Length(area.Size()) / 2.0f;
    const float inner = outer * inputRadius;
    const auto corner = [&](int segment, float radius) {
        Vertex vertex;
        vertex.position = area.Center() + Direction(segment) * radius;
        return vertex;
    };
    for (int segment = 0; segment < kSegments; ++segment) {
        painter.Quad(nullptr, {corner(segment, inner), corner(segment, outer), corner(segment + 1, outer),
                               corner(segment + 1, inner)});
    }
}

}  // namespace Corvane::UI
