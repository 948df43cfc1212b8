/// Lays out a board: pooled tiles in their places, an object for each layer, and the neighbour lists.
#pragma once

#include <vector>

#include "game/board/Board.h"
#include "game/levels/Level.h"
#include "game/snapshot/SnapData.h"

namespace TileGame::Scripts::BoardBuilder {

/// A fresh deal in the form of a saved board, so that both are built alike. There must be a kind for
/// every stone.
SavedLayers PlanBoard(const Level& layout, const TileKinds& kinds);
/// Fills an empty board, under `root`. Without `withGolden` every tile is plain.
void Build(Board& board, Transform& root, const SavedLayers& layers, bool withGolden);

/// Where a tile's centre lies in the board's plane; `scale` applies to the grid, not to the layer's shift.
Vec2 PlaceOf(Vec2 coordinates, int layerIndex, float scale = 1.0f);

// Whether `b` touches `a` on that side. Only the coordinates count, not the layers.
bool IsLeftAdjacent(const Tile& a, const Tile& b);
bool IsRightAdjacent(const Tile& a, const Tile& b);
bool IsUpAdjacent(const Tile& a, const Tile& b);

}  // namespace TileGame::Scripts::BoardBuilder
