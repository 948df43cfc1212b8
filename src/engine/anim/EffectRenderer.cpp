/*
 * Looks for a Canvas above the object to choose the scale of an effect, and follows the canvas's
 * order only while the sorting layer is Default.
 */
#include "engine/anim/EffectRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

void EffectRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields(FIELD(blend));
}

DrawOrder EffectRenderer::OrderWithin(const DrawState& state) const {
    const bool followsCanvas = state.canvasLayer && sortingLayer == SortingLayer::Default;
    return followsCanvas ? state.canvasOrder : Renderer::OrderWithin(state);
}

Affine EffectRenderer::EffectToWorld() const {
    // Outside a canvas, lengths are divided by kCanvasUnitsPerWorldUnit before the object's own
    // transform applies.
    const float unit = object().GetComponentInParent<Canvas>() ? 1.0f : 1.0f / kCanvasUnitsPerWorldUnit;
    return transform().LocalToWorld() * Affine{{unit, 0.0f}, {0.0f, unit}};
}

}  // namespace engine
