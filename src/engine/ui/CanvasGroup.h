/// Fades everything on and below its object together, and can take it out of the pointer's reach.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Drawn.h"

namespace engine {

class CanvasGroup : public DrawNode {
public:
    Drawn<float> alpha = 1.0f;
    /// False lets the pointer through to what lies beneath.
    bool blocksRaycasts = true;
    /// False leaves the graphics in the pointer's way, but their controls should not respond.
    bool interactable = true;

    void Bind(Fields& fields) override;
    void Modify(DrawState& state) const override;
};

}  // namespace engine
