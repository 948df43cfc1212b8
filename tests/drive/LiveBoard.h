/// The driver's view of the running game's board.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "support/ClearingOrder.h"

namespace drive {

struct LiveTile : support::BoardTile {
    bool free = false;
    bool golden = false;
    bool selected = false;
    bool held = false;                      ///< By a tutorial step, so that it ignores taps.
    engine::SceneObject* object = nullptr;  ///< The one with the tile's collider.

    /// A screen point at which a tap reaches the tile; its centre when there is none.
    engine::Vec2 At() const;
    /// The same as if the interface were not there, which is much quicker to find.
    engine::Vec2 AtAmongTiles() const;
};

/// The tiles that have not been cleared.
std::vector<LiveTile> LiveTiles();

/// False while the board enters, is shuffled or clears tiles by itself, and when the game is over.
bool BoardAwaitsMove();

}  // namespace drive
