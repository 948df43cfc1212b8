/// Finds the controls on screen and brings them into view. Places are screen points.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace drive {

struct Control {
    engine::SceneObject* object = nullptr;
    engine::Vec2 at{0.0f};  ///< The centre of what shows of it.

    bool Reachable() const;
};

/// Every object that takes taps and is at least partly in view, lowest first. It may be covered.
std::vector<Control> VisibleControls();
std::optional<Control> VisibleControl(const engine::SceneObject& object);
/// Whether the object is active, but its centre lies outside the scroll view around it.
bool IsScrolledAway(const engine::SceneObject& object);

engine::Rect ScreenRectOf(const engine::Transform& transform);

/// Drags the scroll view around the object until all of it that can show does. Throws `Refusal` when
/// the drags move nothing.
void ScrollIntoView(engine::SceneObject& object);

}  // namespace drive
