/// The kinds of a deal in placement order: entries 2i and 2i + 1 are the i-th pair to be placed.
#pragma once

#include <string>

#include "game/TileKinds.h"
#include "game/levels/GenLevelConfig.h"

namespace TileGame::Scripts::KindList {

/// How many kinds a deal may hold. Seasons and flowers count as one each, and come after the first levels.
int KindLimit(int level, bool isDailyLevel);

/// Draws `typeCount2` kinds of two tiles and `typeCount4` of four; together they must keep `KindLimit`.
TileKinds GenInitialTypeList(int level, int typeCount2, int typeCount4, const GenLevelConfig& config);

/// Appends `count` tiles of a class. A placeholder gives seasons or flowers that the list lacks so far.
void AppendGroup(TileKinds& list, TileKind kindClass, int count);

/// A short name for debugging; empty for an unknown kind.
std::string StoneTypeToStoneName(TileKind kind);

}  // namespace TileGame::Scripts::KindList
