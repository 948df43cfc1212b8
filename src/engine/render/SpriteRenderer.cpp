/*
 * Paints its sprite as one quad centred on the local origin, or nothing without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"

namespace engine {

void SpriteRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields(FIELD(sprite));
    fields(FIELD(blend));
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!sprite) return;
    painter.SetBlend(blend);
    painter.Quad(sprite->texture, LocalBounds(), sprite->uv);
}

Rect SpriteRenderer::LocalBounds() const {
    // A world size of (4, 2) gives (-2, -1) to (2, 1); no sprite gives zero size.
    const Vec2 half = sprite ? sprite->WorldSize() * 0.5f : Vec2(0.0f);
    return {-half, half};
}

}  // namespace engine
