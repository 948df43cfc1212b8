/*
 * Keeps a list of the colliders that have awoken and finds the topmost running one under a point
 * on the screen. At takes the point through the inverse view of the collider's layer into the
 * world, and Contains takes it on into the collider's own space.
 */
#include "engine/input/BoxCollider2D.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider2D>>& AwakeColliders() {
    static std::vector<Ref<BoxCollider2D>> colliders;
    return colliders;
}

}  // namespace

void BoxCollider2D::Bind(Fields& fields) {
    fields(FIELD(size));
    fields(FIELD(offset));
}

void BoxCollider2D::Awake() {
    // Clearing out dead references at each Awake keeps the list from growing as objects come and
    // go.
    std::erase_if(AwakeColliders(), [](const Ref<BoxCollider2D>& collider) { return !collider; });
    AwakeColliders().emplace_back(this);
}

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = transform().LocalToWorld();
    // Testing in local space follows a rotated box exactly. A flattened space is refused first,
    // since its inverse would send every point to zero, which the box may contain.
    return !toWorld.Degenerate() && LocalBounds().Contains(toWorld.Inverse().Apply(worldPoint));
}

Rect BoxCollider2D::WorldBounds() const {
    // For a rotated box this is larger than the box itself: a unit square turned by 45 degrees
    // gives sides of about 1.41.
    return transform().LocalToWorld().Apply(LocalBounds());
}

BoxCollider2D* BoxCollider2D::At(Vec2 screenPoint) {
    BoxCollider2D* top = nullptr;
    for (BoxCollider2D* collider : AwakeColliders()) {
        if (!collider || !collider->IsRunning()) continue;
        const SceneObject& object = collider->object();
        if (!collider->Contains(Camera::ViewOfLayer(object.layer).Inverse().Apply(screenPoint))) continue;
        // When neither object draws above the other, the collider found first stays.
        if (!object.IsDestroyed() && (!top || DrawsAbove(object, top->object()))) top = collider;
    }
    return top;
}

}  // namespace engine
