/// The parameters that steer a deal, as one row of the level or daily-challenge table gives them.
#pragma once

#include <vector>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

/// Both ends included.
struct CountRange {
    int min = 0;
    int max = 0;

    bool Contains(int count) const { return min <= count && count <= max; }
    bool operator==(const CountRange&) const = default;
};

struct GenLevelConfig {
    /// How many kinds get four tiles; the others get two.
    CountRange TypeCount4;
    /// Weights of the classes of candidate pairs, from the one that leaves most matches open downward.
    std::vector<int> DiffParam;
    /// The window, in percent of a class ordered from far apart to close, from which a pair is picked.
    CountRange DisChoosePercent;
    /// Of the groups of four: how many are placed as two unrelated pairs, stacked, and side by side.
    int SplitPercent = 0;
    int SameUpDownPercent = 0;
    int SameLeftRightPercent = 0;
    /// How many pairs a new deal offers at the start.
    CountRange StartPairRange;
    bool IsDailyLevel = false;
};

}  // namespace TileGame::Scripts
