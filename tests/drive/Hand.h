/// The simulated player's hand. Its gestures enter where a real pointer's do, and run the frames they take.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace drive::Hand {

// Points are screen points.
void Press(engine::Vec2 point);
void Move(engine::Vec2 point);
void Release(engine::Vec2 point);
void Tap(engine::Vec2 point);
/// Released while still moving, so a list coasts on.
void Drag(engine::Vec2 from, engine::Vec2 to);
/// Rests before the release, so a list stays where it was pulled.
void Pull(engine::Vec2 from, engine::Vec2 to);
void Back();
void Type(const std::string& text);
/// "enter", "backspace", "delete", "left", "right", "home" or "end".
void PressKey(const std::string& name);

}  // namespace drive::Hand
