#include "engine/render/DrawList.h"

#include <compare>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Lists the drawables in hierarchy order.
class SceneWalk {
public:
    explicit SceneWalk(const DrawFilter& wanted) : mWanted(wanted) {}

    std::vector<DrawItem> items;

    void Visit(const SceneObject& object, DrawState state) {
        if (!object.ActiveSelf()) return;
        // An object's canvas, group and mask apply to its own drawables, whichever was added first.
        mOwn.clear();
        for (const auto& component : object.Components()) {
            DrawNode* node = component->AsDrawNode();
            if (!node) continue;
            node->Modify(state);
            if (node->IsRunning() && node->AsDrawable()) mOwn.push_back(node->AsDrawable());
        }
        if (state.hidden) return;
        for (Drawable* drawable : mOwn) Add(*drawable, state);
        for (const Transform* child : object.transform().Children()) Visit(child->object(), state);
    }

private:
    void Add(Drawable& drawable, const DrawState& state) {
        const Camera* camera = Camera::ForLayer(state.canvasLayer.value_or(drawable.object().layer));
        if (!camera && mHasCameras) return;
        DrawOrder order = drawable.OrderWithin(state);
        order.cameraDepth = camera ? camera->depth : 0;
        const DrawItem item{&drawable, camera, order, state};
        if (!mWanted || mWanted(item)) items.push_back(item);
    }

    const DrawFilter& mWanted;
    std::vector<Drawable*> mOwn;
    bool mHasCameras = Camera::Main() != nullptr;
};

DrawOrder OrderOf(const SceneObject& object) {
    const auto* renderer = object.GetComponentInChildren<Renderer>();
    DrawOrder order =
        renderer ? renderer->OrderWithin({}) : DrawOrder{.nearness = -object.transform().Position().z};
    if (const Camera* camera = Camera::ForLayer(object.layer)) order.cameraDepth = camera->depth;
    return order;
}

/// The sibling indices from the root down, which compare as the hierarchy is walked.
std::vector<int> PlaceInHierarchy(const SceneObject& object) {
    std::vector<int> place;
    for (const Transform* node = &object.transform(); node; node = node->Parent()) {
        place.push_back(node->SiblingIndex());
    }
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Affine DrawItem::WorldToScreen() const {
    return camera ? camera->WorldToScreen() : Camera::ViewOfLayer(0);
}

std::vector<DrawItem> CollectDrawItems(const DrawFilter& wanted) {
    SceneWalk walk(wanted);
    for (const Transform* root : Scene::Instance().Roots()) walk.Visit(root->object(), {});
    std::stable_sort(walk.items.begin(), walk.items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
    return std::move(walk.items);
}

bool DrawsAbove(const SceneObject& a, const SceneObject& b) {
    const auto comparison = OrderOf(a) <=> OrderOf(b);
    return std::is_eq(comparison) ? PlaceInHierarchy(a) > PlaceInHierarchy(b) : std::is_gt(comparison);
}

}  // namespace engine
