/// Everything that is shown, in the order of drawing.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Camera;

struct DrawItem {
    Drawable* drawable = nullptr;
    const Camera* camera = nullptr;  ///< None in a scene without cameras.
    DrawOrder order;
    DrawState state;

    Affine WorldToScreen() const;
};

using DrawFilter = std::function<bool(const DrawItem&)>;

/// The running drawables that a camera sees, lowest first; transparent ones too, but for those that a filter
/// does not want.
std::vector<DrawItem> CollectDrawItems(const DrawFilter& wanted = {});
/// All of them, in memory that is kept from one frame to the next; valid until the next call.
const std::vector<DrawItem>& DrawItemsInOrder();

/// Whether `a` is drawn over `b`. An object stands where its first `Renderer` (its own or a
/// descendant's) does, or else in the default layer at its own depth.
bool DrawsAbove(const SceneObject& a, const SceneObject& b);

}  // namespace engine
