/// Draws a sprite in the world, centred on its object, at 100 canvas units to a world unit.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Drawn.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Drawn<SpritePtr> sprite;
    Drawn<Blend> blend = Blend::Normal;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;

protected:
    Rect LocalBounds() const override;
};

}  // namespace engine
