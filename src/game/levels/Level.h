/// The shape of a board: where its stones lie, layer by layer. The tile kinds come separately.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

/// A stone's centre as decimal texts, in tiles: x to the right, y downward.
struct StoneItem {
    std::string x;
    std::string y;

    /// A text that is no number reads as 0.
    float X() const;
    /// Grows upward, like the world.
    float Y() const;
    /// Reading order as -1, 0 or 1; 0 for stones that share neither a row nor a column.
    int CompareTo(const StoneItem& other) const;
};

struct LayerItem {
    int index = 0;  ///< Carried by the files but never used: a layer's number is its place in the list.
    std::vector<StoneItem> stones;
};

struct Level {
    std::vector<LayerItem> layers;  ///< Bottom layer first.

    /// Keeps the stones in file order. Throws `DataError` when the text is no layout, or holds more stones
    /// than a board can deal.
    static Level FromJson(std::string_view text);
    std::string ToJson() const;

    int StoneCount() const;
    /// Puts every layer into reading order, which decides the stone that each kind of a deal lands on.
    /// It is no total order: the outcome depends on the order before, and stored deals depend on both.
    void SortStones();
};

}  // namespace TileGame::Scripts
