/// The driver's descriptions of what is on screen, in window pixels.
#pragma once

#include "drive/Names.h"
#include "engine/core/Value.h"
#include "platform/desktop/Picture.h"

namespace drive::Report {

/// `[x, y]` in whole pixels.
engine::Value Point(const platform::Picture& picture, engine::Vec2 screenPoint);

engine::Value Controls(const platform::Picture& picture, const Names& names);
engine::Value Texts(const Names& names);
/// One object and, unless it is inactive, its active descendants.
engine::Value Tree(const platform::Picture& picture, const engine::SceneObject& object);

/// Without its namespace.
std::string ClassName(const engine::Component& component);

}  // namespace drive::Report
