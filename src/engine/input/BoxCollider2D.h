/// A rectangle through which a world object hears the pointer. Of overlapping colliders the one drawn on
/// top gets the press. The interface does not shield colliders: a listener that should yield to it asks
/// `EventSystem::IsPointerOverUI`.
#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider2D final : public Component {
public:
    Vec2 size{1.0f};    ///< In the object's own units.
    Vec2 offset{0.0f};  ///< Of the centre.

    Subject<> onPointerDown;
    Subject<> onPointerDrag;  ///< Every frame while the press is held, wherever the pointer is.
    Subject<> onPointerUp;    ///< Wherever the pointer is.
    Subject<> onPointerExit;  ///< The held pointer has left the collider, or the press was cancelled.

    void Bind(Fields& fields) override;

    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const;

    /// The topmost running collider at a screen point, or none.
    static BoxCollider2D* At(Vec2 screenPoint);

protected:
    void Awake() override;

private:
    Rect LocalBounds() const { return {offset - size * 0.5f, offset + size * 0.5f}; }
};

}  // namespace engine
