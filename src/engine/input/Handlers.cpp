/*
 * Makes objects findable by the interface's raycast; tap handlers do this on waking, so a subclass
 * that overrides `Awake` must call the base or do it itself.
 */
#include "engine/input/Handlers.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

class InvisibleTarget final : public Graphic {
    void Paint(Painter& /*painter*/) const override {}
};

}  // namespace

void TapHandler::Awake() {
    CatchPointer(object());
}

void CatchPointer(SceneObject& object) {
    Graphic* graphic = object.GetComponent<Graphic>();
    if (!graphic) graphic = &object.AddComponent<InvisibleTarget>();
    graphic->raycastTarget = true;
}

}  // namespace engine
