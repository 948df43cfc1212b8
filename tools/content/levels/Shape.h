/// A board while it is designed: stone centres on a grid of half tiles, layer by layer.
#pragma once

#include <cstdint>
#include <vector>

#include "game/levels/Level.h"

namespace content {

/// The largest board whose faces stay easy to read on a phone.
inline constexpr int kMaxColumns = 9;
inline constexpr int kMaxRows = 8;
/// One tile, in the units of `Spot`.
inline constexpr int kTileSpan = 2;

/// In half tiles: `x` from the board's axis to the right, `y` from the first row downward.
struct Spot {
    int y = 0;
    int x = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const Spot&) const = default;
};

struct Shape {
    using Layer = std::vector<Spot>;

    std::vector<Layer> layers;  ///< Bottom first, each from the top row down and left to right.

    int TileCount() const;
    /// The scale at which the game shows the board on the reference screen, before its upper limit.
    float FitScale() const;
    /// Equal for equal shapes.
    uint64_t Fingerprint() const;
    /// The layout as it is written to its file; the game sorts its stones after reading.
    TileGame::Scripts::Level ToLevel() const;
};

}  // namespace content
