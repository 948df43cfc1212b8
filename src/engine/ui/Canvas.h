/// Gives the graphics on and below its object their place in the order; among themselves they follow
/// the hierarchy. A nested canvas counts only while it is enabled and overrides sorting, and then it
/// also escapes the masks above it. A disabled root canvas hides everything below it.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Drawn.h"

namespace engine {

class Canvas : public DrawNode {
public:
    Drawn<bool> overrideSorting = false;
    Drawn<SortingLayer> sortingLayer = SortingLayer::Default;
    Drawn<int> sortingOrder = 0;

    void Bind(Fields& fields) override;
    void Modify(DrawState& state) const override;
};

}  // namespace engine
