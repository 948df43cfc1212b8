/// The bomb: a blast whose wave runs through the board, then five pairs that clear one after the other.
#pragma once

#include <vector>

#include "game/GameEvents.h"
#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct Play;

class Bomb {
public:
    explicit Bomb(Play& play) : mPlay(play) {}

    /// Stops a running bomb, but leaves the touch lock to the board's scope.
    void Reset();
    /// Groups each layer's tiles into the rings in which the wave reaches them.
    void BuildCicleList();

    /// Sets it off. It costs nothing when there is no pair to clear. Its pairs go one after the other over
    /// several seconds, and it is paid for when it ends: until then the board's snapshot stays as it was
    /// before, so that a restart finds the coins and the board both as they were, or both changed.
    void BombTiles(const GameEvents::Payment& pay);
    /// Also while an automatic shuffle holds it up.
    bool IsRunning() const { return mRunning; }
    /// Clears the next pair unless one is on its way; without a pair to clear, the bomb ends early.
    void ExeBomb();
    /// Ends a running bomb and releases touch.
    void End();
    /// What pays for the bomb, when it is owed, for a caller that makes it part of a save of its own; the
    /// bomb then owes nothing.
    Action TakePayment();

private:
    void ShakeCircle() const;
    void EndBombOperation();
    /// Pays for the bomb, if it is owed, with the board as the bomb has left it.
    void Settle();

    Play& mPlay;
    std::vector<std::vector<TileList>> mCircleTileList;  // By layer, innermost first.
    int mBombClearedCount = 0;
    bool mRunning = false;
    bool mBusy = false;        // The fuse is burning, or a pair of the bomb's is in flight.
    GameEvents::Payment mPay;  // Owed until it ends.
};

}  // namespace TileGame::Scripts
