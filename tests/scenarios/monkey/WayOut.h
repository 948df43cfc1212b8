/// The proof that a player is not stuck. It needs only patience and taps on what can be seen, so a window
/// that only the back key would close counts as a trap.
#pragma once

#include <utility>
#include <vector>

#include "scenarios/monkey/Victim.h"

namespace scenario {

/// From any state to a running board, on which it then clears a pair. Throws `std::runtime_error` when stuck.
void ProvePlayable(Victim& game);
/// The same, but it goes on to win a board and to reach the next.
void ProveWinnable(Victim& game);

/// The matching pairs of free tiles.
std::vector<std::pair<Point, Point>> OpenPairs(const State& state);
/// Whether no more than a tutorial's words or a passing banner is in front of a running board.
bool IsBoardInFront(const State& state);

}  // namespace scenario
