/// Judges the board after every pair: won, finishing by itself, at a dead end, or still in play.
#pragma once

#include <deque>

#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct Play;

class Referee {
public:
    explicit Referee(Play& play) : mPlay(play) {}

    void Reset() { mAutoClearPairs.clear(); }

    void CheckGameResult();
    /// Clears the next pair of the automatic finish, or ends it.
    void HandleAutoClear();
    /// Hurries a cleared board through its last flights and its banner to the win screen.
    void SettleWin();

private:
    /// No shuffle can help a lone free tile, so the rest is paired off, free or not.
    void HandleOnly1TouchableTile();
    void HandleDeadEnd();
    void GameWinHandler();
    void HandleNormalGameWin();
    void HandleCalendarGameWin();
    bool IsDecided() const;

    Play& mPlay;
    std::deque<TilePair> mAutoClearPairs;
};

}  // namespace TileGame::Scripts
