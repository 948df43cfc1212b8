/// The kinds of goods, and the plain records that say what a player is to receive. They grant nothing.
#pragma once

#include <vector>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

enum class ItemType { All = -1, None, Bomb, Hint, Shuffle, Coin, Light, Box, Pack };

struct GeneralReward {
    ItemType itemType = ItemType::None;
    int itemNum = 0;

    bool operator==(const GeneralReward&) const = default;
};

/// The reward of one row of the monthly pass: a single item, or a box or pack of single items.
struct PassItemInfo {
    ItemType itemType = ItemType::None;
    int itemNum = 0;  ///< 0 for a box or pack.
    std::vector<PassItemInfo> containsItems;

    bool operator==(const PassItemInfo&) const = default;
};

/// The rewards of a table row, from its parallel `RewardId` and `RewardCount` columns.
std::vector<GeneralReward> RewardsOfRow(const std::vector<int>& itemTypes, const std::vector<int>& counts);

}  // namespace TileGame::Scripts
