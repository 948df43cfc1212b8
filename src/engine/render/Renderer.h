/// Base of what is drawn with a sorting of its own: sprites, particles, skeletons. Under a canvas it is
/// seen by the canvas's camera and obeys its groups' alpha.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Drawn.h"

namespace engine {

class Renderer : public Drawable {
public:
    Drawn<SortingLayer> sortingLayer = SortingLayer::Default;
    Drawn<int> sortingOrder = 0;

    void Bind(Fields& fields) override;
    DrawOrder OrderWithin(const DrawState& state) const override;

    /// World space.
    Rect Bounds() const;

protected:
    /// The extent in the object's own space; a point unless overridden. It is not used for culling.
    virtual Rect LocalBounds() const { return {}; }
};

}  // namespace engine
