/// An immediate-mode overlay for developers, which also shows the console's window. It costs nothing
/// while nobody subscribes to `OnGui` and the console is closed.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine::DebugGui {

struct LabelStyle {
    float fontSize = 20.0f;  ///< Pixels.
    Color color;
};

/// Hooks the overlay into drawing; `OnGui` does so by itself.
void Install();

/// `pass` runs once for every drawn frame, and only it may call the widgets.
Subscription OnGui(Owner owner, Action pass);

// Widgets. Unlike everywhere else, their areas are pixels from the screen's top left.
bool Button(const Rect& area, std::string_view caption);
void Label(const Rect& area, std::string_view text, const LabelStyle& style = {});

// Input from the platform. Each returns true when the overlay took it and the game must not see it.
enum class Key { Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Escape };

/// For every move, press and release; `screenPoint` is from the bottom left.
bool FeedPointer(Vec2 screenPoint, bool down);
bool FeedWheel(float steps);
/// For a press or a repeat.
bool FeedKey(Key key);
bool FeedText(std::string_view utf8);

}  // namespace engine::DebugGui
