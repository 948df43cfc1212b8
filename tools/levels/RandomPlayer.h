/// The yardstick of difficulty: a player who takes any of the open pairs and never uses an item.
#pragma once

#include "game/levels/StoneGraph.h"

namespace content {

/// Plays one game on `graph`, overwriting its kinds.
bool RandomPlayerWins(TileGame::Scripts::StoneGraph& graph, const TileGame::Scripts::TileKinds& kinds);

}  // namespace content
