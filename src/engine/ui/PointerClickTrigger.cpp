#include "engine/ui/PointerClickTrigger.h"

#include "engine/scene/SceneObject.h"

namespace engine {

PointerClickTrigger& PointerClickTrigger::On(SceneObject& object) {
    auto* trigger = object.GetComponent<PointerClickTrigger>();
    return trigger ? *trigger : object.AddComponent<PointerClickTrigger>();
}

}  // namespace engine
