/// Makes any graphic tappable. Beside a button it is silent while the button is.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/reactive/Subject.h"

namespace engine {

class PointerClickTrigger final : public TapHandler {
public:
    Subject<> onClick;

    /// The object's trigger, added when it has none.
    static PointerClickTrigger& On(SceneObject& object);

protected:
    void OnTap(const PointerEvent& /*event*/) override { onClick.Emit(); }
};

}  // namespace engine
