/// Shows the player a pair: twice in a row for a hint item, and for free after a long wait on the early
/// levels.
#pragma once

#include "engine/reactive/Subscription.h"
#include "game/GameEvents.h"
#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct Play;

class Hints {
public:
    explicit Hints(Play& play) : mPlay(play) {}

    /// No pair showing and no clock running.
    void Reset();
    void OnPairCleared(const TilePair& cleared);

    /// The paid hint, paid as its first pair shows. It costs nothing when there is no pair to show.
    void Hint(const GameEvents::Payment& pay);
    /// Pairs of the paid hint still to be shown.
    int PairsOwed() const;
    /// A resumed board shows the rest of a paid hint that its snapshot owes, once it has entered.
    void Owe(int pairs) { mPairsOwedOnEntry = pairs; }
    void ShowOwed();

    // The free hint.
    /// Starts the clock afresh, if this level has one.
    void TipsTimer();
    void ResetTipsTimer() { mTipsTimer = 0; }
    void StopTipsTimer() { mTimerDisposable.Dispose(); }
    /// Also stops the clock.
    void CancelSimpleHint();

private:
    /// Shows a pair, or ends the hint when there is none.
    bool ExeHint();
    void EndHint();
    void HidePair();
    bool CheckSelectedTilesIsHintTilePair(const TilePair& tiles) const;
    void CountIdleSecond();
    void SimpleHint();

    Play& mPlay;
    TilePair mCurHintTilePair;
    int mHintClearedCount = 0;
    int mPairsOwedOnEntry = 0;
    int mTipsTimer = 0;  // Idle seconds.
    Subscription mTimerDisposable;
};

}  // namespace TileGame::Scripts
