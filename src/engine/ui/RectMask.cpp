#include "engine/ui/RectMask.h"

#include "engine/scene/Transform.h"

namespace engine {

void RectMask::Modify(DrawState& state) const {
    if (!Enabled()) return;
    const Rect own = transform().WorldRect();
    const Rect both = state.clip ? state.clip->Intersection(own) : own;
    // Masks that miss each other give a rectangle turned inside out, which a mapping would turn back.
    state.clip = both.Empty() ? Rect{own.min, own.min} : both;
}

}  // namespace engine
