/// Deals the kinds of the remaining tiles again, behind the shuffle strip. The tiles keep their places.
#pragma once

#include "game/GameEvents.h"

namespace TileGame::Scripts {

struct Play;

class Shuffler {
public:
    explicit Shuffler(Play& play) : mPlay(play) {}

    void Reset();

    /// An automatic shuffle is free, and suspends the operation in progress. Another is paid for as it deals
    /// the new kinds. There is one shuffle at a time.
    void ShuffleTiles(bool autoShuffle, const GameEvents::Payment& pay = {});
    /// From the request until the board has entered again.
    bool IsUnderWay() const { return mUnderWay; }
    /// The board has entered again: a suspended operation goes on.
    void Finish();

private:
    void ShuffleNormalGame();
    void Redeal();

    Play& mPlay;
    bool mUnderWay = false;
    GameEvents::Payment mPay;  // For the deal to come, unless it is free.
};

}  // namespace TileGame::Scripts
