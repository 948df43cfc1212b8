/// The operation under way on the board besides the player's own taps, and what it allows. Each has one
/// owner, which alone begins and ends it:
///
/// - Hint (`Hints`): the hint item found a pair; it ends after its second pair, at another pair, or when no
///   pair is left.
/// - SimpleHint (`Hints`): 30 idle seconds on an early level; it ends with its pair, or when an item is used.
/// - Bomb (`Bomb`): the bomb item found a pair; it ends after its fifth pair, or when no pair is left.
/// - AutoClear (`Referee`): one free tile is left; it ends with the last pair.
///
/// A win and the end of a board end whatever is under way, and a dead end the bomb. An automatic shuffle
/// holds it back, and it goes on when the re-dealt board has entered.
#pragma once

#include <utility>

#include "game/GameTypes.h"

namespace TileGame::Scripts {

class Operation {
public:
    OpType Now() const { return mOpType; }
    bool Is(OpType operation) const { return mOpType == operation; }

    // What may happen now.
    /// Nothing holds the player up: the free hint only shows a pair, and using an item ends it.
    bool LeavesPlayerFree() const { return Is(OpType::None) || Is(OpType::SimpleHint); }
    /// A paid hint or the bomb bars the items until it ends.
    bool BarsItems() const { return Is(OpType::Hint) || Is(OpType::Bomb); }
    /// The board clears its own pairs, the next each time the last has gone.
    bool PlaysItself() const { return Is(OpType::Bomb) || Is(OpType::AutoClear); }

    // The transitions.
    /// Whatever was under way gives way.
    void Begin(OpType operation) { mOpType = operation; }
    /// Ends what is under way, or held back: it does not come back after the shuffle.
    void End() { mOpType = mBeforeAutoShuffleOpType = OpType::None; }
    /// An automatic shuffle is on its way.
    void HoldBack() { mBeforeAutoShuffleOpType = std::exchange(mOpType, OpType::None); }
    /// The re-dealt board has entered.
    void Resume() {
        if (mBeforeAutoShuffleOpType != OpType::None) {
            mOpType = std::exchange(mBeforeAutoShuffleOpType, OpType::None);
        }
    }

private:
    OpType mOpType = OpType::None;
    OpType mBeforeAutoShuffleOpType = OpType::None;
};

}  // namespace TileGame::Scripts
