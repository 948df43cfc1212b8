/*
 * Keeps the world positions that the object has lately passed, newest first, and draws them as a
 * ribbon. LateUpdate ages the points, drops the expired ones from the back and puts the present
 * position in front once the object has moved far enough. Paint only reads that list: it turns
 * each point into a cross-section and joins neighbours with quads.
 */
#include "engine/anim/TrailRenderer.h"

#include "engine/anim/Gradient.h"
#include "engine/core/Clock.h"
#include "engine/scene/DrawnScene.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kMinStep = 0.02f;  // World units.

/// A cut across the ribbon: clear at both rims and solid in the middle.
using Section = std::array<Vertex, 3>;

}  // namespace

void TrailRenderer::Bind(Fields& fields) {
    EffectRenderer::Bind(fields);
    fields(FIELD(time));
    fields(FIELD(width));
    fields(FIELD(widthOverLength));
    fields(FIELD(colorOverLength));
}

// The points age in every frame, which fades them; the trail is drawn from two points on.
void TrailRenderer::LateUpdate() {
    const bool showed = Shows();
    for (Point& point : mPoints) point.age += Time::Delta();
    while (!mPoints.empty() && mPoints.back().age >= time) mPoints.pop_back();

    const Vec2 position = transform().Position();
    // With no point to measure from, the distance counts as just enough, so the first point is
    // laid at once.
    const float step = mPoints.empty() ? kMinStep : Length(position - mPoints.front().position);
    if (step > kJumpDistance) Clear();
    if (step >= kMinStep) mPoints.push_front({position});
    // The frame in which the trail falls below two points is a change too, hence the state taken
    // before ageing.
    if (showed || Shows()) DrawnScene::Changed();
}

void TrailRenderer::Clear() {
    if (Shows()) DrawnScene::Changed();
    mPoints.clear();
}

void TrailRenderer::Paint(Painter& painter) const {
    if (!Shows()) return;
    painter.SetBlend(blend);
    painter.SetSpace({});
    const float halfWidth = 0.5f * width * Length(EffectToWorld().xAxis);

    Section previous;
    for (size_t i = 0; i < mPoints.size(); ++i) {
        const auto& [position, age] = mPoints[i];
        // Points from the older neighbour to the newer one, which evens out corners; at either end
        // the point itself stands in for the neighbour it lacks.
        const Vec2 along =
            mPoints[i == 0 ? 0 : i - 1].position - mPoints[std::min(i + 1, mPoints.size() - 1)].position;
        const float fraction = age / time;
        // The floor under the length avoids dividing by zero when both neighbours lie in the same
        // place.
        const Vec2 across = Vec2(-along.y, along.x) / std::max(Length(along), kMinStep) * halfWidth *
                            widthOverLength->Evaluate(fraction);
        Color middle = SampleGradient(colorOverLength, fraction);
        middle.a *= i + 1 == mPoints.size() ? 0.0f : 1.0f - fraction;
        const Color rim = middle.WithAlpha(0.0f);
        const Section section{
            {{position - across, {}, rim}, {position, {}, middle}, {position + across, {}, rim}}};
        for (size_t side = 0; i > 0 && side < 2; ++side) {
            painter.Quad(nullptr, {previous[side], previous[side + 1], section[side + 1], section[side]});
        }
        previous = section;
    }
}

}  // namespace engine
