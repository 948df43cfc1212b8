/// Where the game's picture lies in a window: all of it, or between bars when the window is wider than a
/// tablet or taller than a phone.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace platform {

struct Picture {
    engine::Vec2 window{0.0f};  ///< Pixels, as are the others.
    engine::Vec2 origin{0.0f};  ///< From the window's bottom left.
    engine::Vec2 size{0.0f};

    static Picture In(engine::Vec2 window);

    /// Window points are measured from the top left, screen points from the picture's bottom left.
    engine::Vec2 ToScreen(engine::Vec2 point) const {
        return {point.x - origin.x, window.y - point.y - origin.y};
    }
    engine::Vec2 ToWindow(engine::Vec2 point) const {
        return {point.x + origin.x, window.y - point.y - origin.y};
    }
};

/// Reads "540x960". None for anything else, or for a size that no window can have.
std::optional<engine::Vec2> ParseWindowSize(std::string_view text);

}  // namespace platform
