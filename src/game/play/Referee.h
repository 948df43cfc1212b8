/// Judges the board after every pair: won, finishing by itself, at a dead end, or still in play.
#pragma once

#include <deque>

#include "game/board/Tile.h"
#include "game/play/WonBoard.h"

namespace TileGame::Scripts {

struct Play;

class Referee {
public:
    explicit Referee(Play& play) : mPlay(play) {}

    void Reset() { mAutoClearPairs.clear(); }

    void CheckGameResult();
    /// Clears the next pair of the automatic finish, or ends it.
    void HandleAutoClear();
    /// Wins a cleared board at once, though its last pair is still flying.
    void SettleWin();
    /// The board won last.
    const WonBoard& Won() const { return mWon; }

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
    WonBoard mWon;
    Action mBombPayment;  // For a bomb that took the last pairs, paid in the win's save.
};

}  // namespace TileGame::Scripts
