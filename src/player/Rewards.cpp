/*
 * Pairs two parallel columns of a table row into reward records, in column order, stopping at the
 * shorter of the two.
 */
#include "player/Rewards.h"

namespace TileGame::Scripts {

std::vector<GeneralReward> RewardsOfRow(const std::vector<int>& itemTypes, const std::vector<int>& counts) {
    std::vector<GeneralReward> rewards;
    for (std::size_t i = 0; i < itemTypes.size() && i < counts.size(); ++i) {
        rewards.push_back({static_cast<ItemType>(itemTypes[i]), counts[i]});
    }
    return rewards;
}

}  // namespace TileGame::Scripts
