/// Fills its rectangle with its colour, except for a round hole in the middle.
#pragma once

#include "engine/scene/Drawn.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI {

class CircleWipe final : public Graphic {
public:
    /// Of the hole: 0 covers everything, 1 just clears the corners.
    engine::Drawn<float> inputRadius = 1.0f;

    void Paint(Painter& painter) const override;
};

}  // namespace Corvane::UI
