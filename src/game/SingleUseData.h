/// The counters of the level being played, read by the game-result analytics.
#pragma once

#include "player/Rewards.h"

namespace TileGame::Scripts {

struct SingleUseData {
    int earnCoins = 0;
    int earnScore = 0;
    float levelStartTime = 0;
    int useHintNum = 0;
    int useBombNum = 0;
    int useShuffleNum = 0;
    int useLightNum = 0;
    int clearNumPairs = 0;  ///< By any means: taps, the bomb, the automatic finish.
    int autoShuffles = 0;

    void Reset() { *this = {}; }
    /// Counts `num` uses of one of the four items; any other item type changes nothing.
    void SaveItemConsume(ItemType it, int num);
};

}  // namespace TileGame::Scripts
