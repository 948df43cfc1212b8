/// Finds and checks orders in which a board can be cleared. It knows only the free-tile and match rules
/// and shares no code with the game, so that it can judge the game's deals.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace support {

struct BoardTile {
    int layer = 0;
    float x = 0;  ///< In tiles.
    float y = 0;
    int kind = 0;
};

/// Pairs of indices into the tiles, in the order of play.
using ClearingOrder = std::vector<std::pair<int, int>>;

/// None when the board cannot be cleared: the search is exhaustive. For at most 192 tiles.
std::optional<ClearingOrder> FindClearingOrder(const std::vector<BoardTile>& tiles);

/// Every pair that could be cleared now, its lower index first.
std::vector<std::pair<int, int>> OpenPairs(const std::vector<BoardTile>& tiles);

/// Plays the order move by move: every pair must be free and match, and no tile may be left.
bool Clears(const std::vector<BoardTile>& tiles, const ClearingOrder& order);

}  // namespace support
