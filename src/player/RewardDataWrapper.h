/// A bundle of coins and items for the reward popup to show and grant. Item counts are 16 bits wide.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "player/Rewards.h"

namespace TileGame::Scripts {

class RewardDataWrapper {
public:
    bool isChapReward = false;
    int coinNum = 0;
    uint16_t bombNum = 0;
    uint16_t hintNum = 0;
    uint16_t shuffleNum = 0;
    uint16_t lightNum = 0;
    bool canDouble = false;  ///< The popup offers to double the bundle for a rewarded video.

    RewardDataWrapper() = default;
    /// In both list forms a later entry replaces an earlier one of its kind, and coins too are cut to 16
    /// bits.
    RewardDataWrapper(const std::vector<std::pair<ItemType, uint16_t>>& items, bool doubleFlag);
    explicit RewardDataWrapper(const std::vector<GeneralReward>& items);
    RewardDataWrapper(ItemType type, uint16_t num, bool doubleFlag);
    RewardDataWrapper(bool isChap, int coin, uint16_t bomb, uint16_t hint, uint16_t shuffle, uint16_t light,
                      bool doubleFlag);

    bool CanDouble() const { return canDouble; }
    void SetCanDouble(bool value) { canDouble = value; }

    /// The parts that are present, in the order bomb, hint, shuffle, light, coin.
    std::vector<std::pair<ItemType, int>> GetRewardTupples() const;
    /// Each count wraps at its width.
    void TwiceRewards();
    /// Does nothing for a kind that a bundle cannot hold.
    void AssignItemNum(ItemType type, int num);
    /// Gives `num` each of `itemTypeNum` kinds not drawn before, or of as many as are left.
    void GenerateRandomItems(int itemTypeNum, uint16_t num, int coins, bool doubleFlag);

private:
    std::vector<ItemType> mAllItemTypes{ItemType::Shuffle, ItemType::Bomb, ItemType::Hint, ItemType::Light};
};

}  // namespace TileGame::Scripts
