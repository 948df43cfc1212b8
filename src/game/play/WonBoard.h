/// What a won board earned. All of it goes into the player's record the moment the last pair has gone, and
/// is written as one: a quit, a pause or a crash after that keeps the whole win, once. The win screens only
/// show it, from the values as they stood before.
#pragma once

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

struct WonBoard {
    int level = 1;  ///< The current level when it was won: for a normal board, the level just won.
    int pointsBefore = 0;
    int earnPoints = 0;
    int goldenTiles = 0;          ///< Added to the golden rush.
    float passFillBefore = 0.0f;  ///< The pass's stage bar.
    int passBadgeBefore = 0;      ///< The pass's rewards that wait to be collected.
    int boxSteps = 1;             ///< Of the level box's bar, which only normal levels fill.
    int boxWinsBefore = 0;
    int boxWins = 0;

    /// A normal level, won with that score: the level moves on, and the box, the weekly tasks, the golden
    /// rush, the points and the pass count it. `owed` is paid first, in the same save.
    static WonBoard SettleLevel(int score, const Action& owed = {});
    /// The daily challenge being played: the day is done, and the weekly tasks, the golden rush, the points
    /// and the pass count it. `owed` is paid first, in the same save.
    static WonBoard SettleChallenge(int score, const Action& owed = {});
};

}  // namespace TileGame::Scripts
