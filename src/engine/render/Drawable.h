/// The two ways in which a component takes part in drawing: by being seen, or by changing how its
/// object and everything below it is seen.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Drawn.h"

namespace engine {

class Painter;
class Drawable;

/// What an object inherits from its ancestors.
struct DrawState {
    std::optional<int> canvasLayer;  ///< The root canvas's render layer, which holds for all below it.
    DrawOrder canvasOrder;
    std::optional<Rect> clip;  ///< World space.
    float alpha = 1.0f;
    bool hidden = false;
    bool blocksRaycasts = true;
    bool interactable = true;
};

/// The common base, so that a walk of the scene tests each component only once.
class DrawNode : public Component {
public:
    /// Called also while the component is disabled.
    virtual void Modify(DrawState& /*state*/) const {}
    virtual Drawable* AsDrawable() { return nullptr; }

    DrawNode* AsDrawNode() final { return this; }
};

/// Derive from `Renderer` or `Graphic`, not from this.
class Drawable : public DrawNode {
public:
    Drawn<Color> color;

    void Bind(Fields& fields) override;
    void SetAlpha(float alpha) { color = color->WithAlpha(alpha); }

    virtual void Paint(Painter& painter) const = 0;
    /// What everything it paints is multiplied by.
    virtual Color PaintColor() const { return color; }
    /// Its place in the order; the camera's depth is filled in afterwards.
    virtual DrawOrder OrderWithin(const DrawState& state) const = 0;

    Drawable* AsDrawable() final { return this; }
};

}  // namespace engine
