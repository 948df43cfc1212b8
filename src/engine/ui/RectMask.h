/// Limits the drawing and the hits of everything below it to its object's rectangle.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class RectMask : public DrawNode {
public:
    void Modify(DrawState& state) const override;
};

}  // namespace engine
