/// Decides whether a new board gets golden tiles for the golden rush, and which.
#pragma once

#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct Play;

namespace GoldenTiles {

/// Also starts a cycle of the event that is due, and announces it.
void HandleGoldenRush(Play& play);
/// Two, four or six of the free tiles; all of them when there are no more.
TileList GenerateGoldenTiles(TileList freeTiles);

}  // namespace GoldenTiles
}  // namespace TileGame::Scripts
