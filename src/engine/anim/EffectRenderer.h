/// Base of effects that work both in the world and inside the interface. Their lengths are canvas
/// units in either place. Under a canvas they are drawn in hierarchy order, like a graphic, unless they
/// are given a sorting layer.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Drawn.h"

namespace engine {

class EffectRenderer : public Renderer {
public:
    Drawn<Blend> blend = Blend::Normal;

    void Bind(Fields& fields) override;
    DrawOrder OrderWithin(const DrawState& state) const override;

protected:
    /// A move this long within one frame, in world units, is a jump (out of a pool, say), not a flight.
    static constexpr float kJumpDistance = 20.0f;

    /// From canvas units around this object to world space.
    Affine EffectToWorld() const;
};

}  // namespace engine
