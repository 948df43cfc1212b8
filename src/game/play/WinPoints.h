/// The points that a won board is worth. They add to the player's total and to the monthly pass.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::WinPoints {

// Both have a small random part, and give at least 1.
int ForLevel(int level, int score);
int ForChallenge(int score);

}  // namespace TileGame::Scripts::WinPoints
