/*
 * Turns the gap between an item's centre and the viewport's centre into a normalized scroll
 * position and glides there. Init has to run before Navigate, which uses all three references
 * without checking them.
 */
#include "screens/home/pass/ScrollViewNavigation.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvane::UI {
namespace {

constexpr float kGlideSeconds = 0.8f;

}  // namespace

void ScrollViewNavigation::Bind(Fields& fields) {
    fields.Optional(FIELD(scrollRect));
    fields.Optional(FIELD(viewport));
    fields.Optional(FIELD(content));
}

void ScrollViewNavigation::Init() {
    // Only references that Bind left empty are looked up.
    if (!scrollRect) scrollRect = object().GetComponent<ScrollView>();
    if (!viewport) viewport = transform().Find("Viewport");
    if (!content) content = transform().Find("Viewport/Content");
}

void ScrollViewNavigation::Navigate(const Transform& item, Action callback) {
    const auto centreOf = [this](const Transform& rectangle) {
        return Vec2(scrollRect->transform().InverseTransformPoint(ConvertLocalPosToWorldPos(rectangle)));
    };
    const Vec2 distance = centreOf(*viewport) - centreOf(item);
    const Vec2 range = content->Size() - viewport->Size();
    const Vec2 from = scrollRect->NormalizedPosition();
    Vec2 to = from;
    for (const int axis : {0, 1}) {
        // With a range of 1000, a position of 0.5 and an item 200 above the centre, the distance
        // is -200 and the target 0.7. An axis on which the content does not exceed the viewport
        // keeps its position, which also avoids dividing by zero.
        if (range[axis] > 0.0f) to[axis] = Clamp01(from[axis] - distance[axis] / range[axis]);
    }
    FloatTo(*this, 0.0f, 1.0f, kGlideSeconds, [=, this](float t) {
        scrollRect->SetNormalizedPosition(Lerp(from, to, t));
    }).OnComplete(std::move(callback));
}

Vec3 ScrollViewNavigation::ConvertLocalPosToWorldPos(const Transform& target) {
    // A pivot of (0, 1) on a 100 by 40 rectangle gives an offset of (50, -20).
    const Vec3 centre = target.LocalPosition() + Vec3((Vec2(0.5f) - target.Pivot()) * target.Size(), 0.0f);
    return target.Parent() ? target.Parent()->TransformPoint(centre) : centre;
}

}  // namespace Corvane::UI
