/// Base of what is drawn in a layout rectangle, in its canvas's order.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Drawn.h"

namespace engine {

class Graphic : public Drawable {
public:
    /// Whether the pointer can hit its rectangle, however transparent it is.
    bool raycastTarget = false;
    /// Widens the area that the pointer can hit on each side, in canvas units.
    Vec2 raycastPadding{0.0f};
    /// Multiplies `color`; for a control's pressed and disabled looks, which fades must not disturb.
    Drawn<Color> tint;

    void Bind(Fields& fields) override;
    DrawOrder OrderWithin(const DrawState& state) const override { return state.canvasOrder; }
    Color PaintColor() const override { return color.Get() * tint; }

    /// The size its content asks of a layout; text wraps at `maxWidth` when that is above 0.
    virtual Vec2 PreferredSize(float /*maxWidth*/ = 0.0f) const { return Vec2(0.0f); }
};

/// A raycast target under the pointer.
struct GraphicHit {
    Graphic* graphic = nullptr;
    bool interactable = true;  ///< False inside a `CanvasGroup` that is not.
};

/// The raycast targets at a screen point, topmost first, as masks and groups allow.
std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint);

/// The graphics of which something can be seen (not transparent, flattened, masked or off screen),
/// lowest first. They may still be covered.
std::vector<Graphic*> VisibleGraphics();

/// From world space to screen pixels through the camera that draws this object.
Affine WorldToScreenFor(const Transform& transform);
/// The object whose render layer chooses that camera: the outermost canvas above it, or its own. It stays
/// the same while the scene keeps its shape (`Scene::Shape`).
const SceneObject& LayerHolderOf(const Transform& transform);

}  // namespace engine
