/// Deals the tiles left on a board again, so that it can be cleared wherever its shape allows.
#pragma once

#include "game/levels/GenLevelConfig.h"
#include "game/levels/StoneGraph.h"

namespace TileGame::Scripts::ShuffleDealer {

/// One kind for each stone of `board`. The board keeps its tiles, except that seasons and flowers are
/// drawn anew within their class. `leftTypeList` must hold as many kinds as the board has stones.
TileKinds GenShuffleTypeList(const StoneGraph& board, const TileKinds& leftTypeList,
                             const GenLevelConfig& config);

/// The stones that stay behind even when every tile matches every other, such as a lone tower. Empty
/// when the shape can be cleared.
StoneIndexList AllSameStoneClearTest(const StoneGraph& board);

}  // namespace TileGame::Scripts::ShuffleDealer
