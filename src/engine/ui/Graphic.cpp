/*
 * Finds which graphics a screen point hits and which can be seen, in both cases by filtering the
 * draw items of CollectDrawItems. The tests carry screen positions back through the inverse of an
 * item's transform into world space, where clips are compared, and a hit test goes on into the
 * graphic's own space. It also picks the camera view for a transform, by the canvas above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

bool IsHit(const Graphic& graphic, const DrawItem& item, Vec2 screenPoint) {
    const Affine& toWorld = graphic.transform().LocalToWorld();
    // A degenerate transform has no inverse, so it must be ruled out before the last line inverts
    // it.
    if (!graphic.raycastTarget || !item.state.blocksRaycasts || toWorld.Degenerate()) return false;
    const Vec2 world = item.WorldToScreen().Inverse().Apply(screenPoint);
    const std::optional<Rect>& clip = item.state.clip;
    if (clip && (clip->Empty() || !clip->Contains(world))) return false;
    const Rect own = graphic.transform().LocalRect();
    // A padding of (5, 5) makes a 10 by 10 rectangle answer over 20 by 20. A negative padding can
    // turn it inside out, hence the check for emptiness.
    const Rect padded{own.min - graphic.raycastPadding, own.max + graphic.raycastPadding};
    return !padded.Empty() && padded.Contains(toWorld.Inverse().Apply(world));
}

bool IsVisible(const Graphic& graphic, const DrawItem& item) {
    const Transform& transform = graphic.transform();
    if (graphic.PaintColor().a * item.state.alpha <= 0.0f || transform.LocalToWorld().Degenerate())
        return false;
    Rect view = item.WorldToScreen().Inverse().Apply(Rect{Vec2(0.0f), Application::Instance().ScreenSize()});
    if (item.state.clip) view = view.Intersection(*item.state.clip);
    // Touching is enough, because a label needs no size.
    const Rect seen = view.Intersection(transform.WorldRect());
    // Rectangles that lie apart leave a negative extent: 0 to 10 against 15 to 20 gives 10 - 15 =
    // -5.
    return !view.Empty() && seen.Width() >= 0.0f && seen.Height() >= 0.0f;
}

}  // namespace

void Graphic::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields(FIELD(raycastTarget));
    fields(FIELD(raycastPadding));
}

std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint) {
    const auto isHit = [screenPoint](const DrawItem& item) {
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        return graphic && IsHit(*graphic, item, screenPoint);
    };
    std::vector<GraphicHit> hits;
    for (const DrawItem& item : CollectDrawItems(isHit)) {
        hits.push_back({static_cast<Graphic*>(item.drawable), item.state.interactable});
    }
    // Items come lowest first, but callers want the topmost hit first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Graphic*> VisibleGraphics() {
    std::vector<Graphic*> graphics;
    for (const DrawItem& item : CollectDrawItems()) {
        auto* graphic = dynamic_cast<Graphic*>(item.drawable);
        if (graphic && IsVisible(*graphic, item)) graphics.push_back(graphic);
    }
    return graphics;
}

Affine WorldToScreenFor(const Transform& transform) {
    return Camera::ViewOfLayer(LayerHolderOf(transform).layer);
}

const SceneObject& LayerHolderOf(const Transform& transform) {
    const SceneObject* holder = &transform.object();
    for (const Transform* node = &transform; node; node = node->Parent()) {
        // The walk goes on past the first canvas, so the last one found, the outermost, wins.
        if (node->object().GetComponent<Canvas>()) holder = &node->object();
    }
    return *holder;
}

}  // namespace engine
