/*
 * Binds the sorting fields after the base's own, and derives draw order and world bounds from the
 * transform.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace engine {

void Renderer::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields(FIELD(sortingLayer));
    fields(FIELD(sortingOrder));
}

DrawOrder Renderer::OrderWithin(const DrawState& /*state*/) const {
    // Nearness is z negated: z 2 gives -2, which ranks nearer than -5 for z 5.
    return {.layer = sortingLayer, .order = sortingOrder, .nearness = -transform().Position().z};
}

Rect Renderer::Bounds() const {
    return transform().LocalToWorld().Apply(LocalBounds());
}

}  // namespace engine
