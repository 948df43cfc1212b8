/*
 * Writes a canvas's sorting place into the draw state passed to it.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"

namespace engine {

void Canvas::Bind(Fields& fields) {
    fields(FIELD(overrideSorting));
    fields(FIELD(sortingLayer));
    fields(FIELD(sortingOrder));
}

void Canvas::Modify(DrawState& state) const {
    // No layer yet means that this is the root canvas, which sets the order even without
    // overrideSorting.
    if (!state.canvasLayer) {
        state.canvasLayer = object().layer;
        state.hidden = !Enabled();
    } else if (!Enabled() || !overrideSorting) {
        return;
    }
    state.canvasOrder = {.layer = sortingLayer, .order = sortingOrder, .nearness = -transform().Position().z};
    state.clip.reset();
}

}  // namespace engine
