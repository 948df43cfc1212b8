/// The one order that drawing and hit-testing share.
#pragma once

#include <compare>
#include <string_view>

namespace engine {

class Value;

/// Lowest first. The board is on `Tile` and yet below every window, because its camera draws first; flying
/// coins use that layer to pass above them.
enum class SortingLayer { Background, Default, GameUI, Fixed, Normal, TopBar, Upper, PopUp, Tile, UIMax };

/// `Default` for an empty name; an unknown one is also reported to `Problems`.
SortingLayer SortingLayerNamed(std::string_view name);
std::string_view NameOf(SortingLayer layer);
void ReadField(const Value& value, SortingLayer& out);

/// The greater is drawn later, so on top. Among equals the later in the hierarchy is on top.
struct DrawOrder {
    int cameraDepth = 0;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0.0f;  ///< Minus the world z.

    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const DrawOrder&) const = default;
};

}  // namespace engine
