/// Deals the tiles left on a board again, so that it can be cleared wherever its shape allows.
#pragma once

#include "game/levels/GenLevelConfig.h"
#include "game/levels/StoneGraph.h"

namespace TileGame::Scripts::ShuffleDealer {

/// One kind for each stone of `graph`. The board keeps its tiles, except that seasons and flowers are
/// drawn anew within their class. `leftTypeList` must hold as many kinds as the graph has stones.
TileKinds GenShuffleTypeList(StoneGraph& graph, const TileKinds& leftTypeList, const GenLevelConfig& config);

/// The stones that stay behind even when every tile matches every other, such as a lone tower. Empty
/// when the shape can be cleared. Overwrites the graph's kinds.
StoneIndexList AllSameStoneClearTest(StoneGraph& graph);

}  // namespace TileGame::Scripts::ShuffleDealer
