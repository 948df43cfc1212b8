/*
 * Fills, doubles and lists a bundle of rewards. The constructors taking kinds and the random draw
 * all go through `AssignItemNum`, which sets a count and does not add to it. `GetRewardTupples`
 * then reports what is present. The random draw also uses up a pool of kinds that belongs to the
 * object, so its result depends on earlier draws.
 */
#include "player/RewardDataWrapper.h"

#include "framework/utils/CorvaneAPIExtension.h"

namespace TileGame::Scripts {

RewardDataWrapper::RewardDataWrapper(const std::vector<std::pair<ItemType, uint16_t>>& items, bool doubleFlag)
    : canDouble(doubleFlag) {
    for (const auto& [type, num] : items) AssignItemNum(type, num);
}

RewardDataWrapper::RewardDataWrapper(const std::vector<GeneralReward>& items) {
    // The cast comes before the kind is known, so 70000 of anything, coins included, arrives as
    // 4464.
    for (const auto& [type, num] : items) AssignItemNum(type, static_cast<uint16_t>(num));
}

RewardDataWrapper::RewardDataWrapper(ItemType type, uint16_t num, bool doubleFlag) : canDouble(doubleFlag) {
    AssignItemNum(type, num);
}

RewardDataWrapper::RewardDataWrapper(bool isChap, int coin, uint16_t bomb, uint16_t hint, uint16_t shuffle,
                                     uint16_t light, bool doubleFlag)
    : isChapReward(isChap),
      coinNum(coin),
      bombNum(bomb),
      hintNum(hint),
      shuffleNum(shuffle),
      lightNum(light),
      canDouble(doubleFlag) {}

std::vector<std::pair<ItemType, int>> RewardDataWrapper::GetRewardTupples() const {
    std::vector<std::pair<ItemType, int>> parts{{ItemType::Bomb, bombNum},
                                                {ItemType::Hint, hintNum},
                                                {ItemType::Shuffle, shuffleNum},
                                                {ItemType::Light, lightNum},
                                                {ItemType::Coin, coinNum}};
    // Absent kinds are dropped here, so an empty bundle gives an empty list.
    std::erase_if(parts, [](const auto& part) { return part.second <= 0; });
    return parts;
}

void RewardDataWrapper::TwiceRewards() {
    coinNum <<= 1;  // Unlike a product, a shift may wrap.
    // An item count of 40000 becomes 14464, as 80000 does not fit in 16 bits.
    for (uint16_t* count : {&bombNum, &hintNum, &shuffleNum, &lightNum}) *count <<= 1;
}

void RewardDataWrapper::AssignItemNum(ItemType type, int num) {
    const auto count = static_cast<uint16_t>(num);
    switch (type) {
        case ItemType::Bomb: bombNum = count; break;
        case ItemType::Hint: hintNum = count; break;
        case ItemType::Shuffle: shuffleNum = count; break;
        case ItemType::Light: lightNum = count; break;
        // Coins take the uncut `num`, since their field is a full `int`.
        case ItemType::Coin: coinNum = num; break;
        default: break;
    }
}

void RewardDataWrapper::GenerateRandomItems(int itemTypeNum, uint16_t num, int coins, bool doubleFlag) {
    isChapReward = false;
    // Zero or less keeps the coins the bundle already has.
    if (coins > 0) coinNum = coins;
    // The pool starts with four kinds, so asking for six gives four, and a later call on the same
    // object gives none.
    for (int drawn = 0; drawn < itemTypeNum && !mAllItemTypes.empty(); ++drawn) {
        const ItemType type = CorvaneAPIExtension::GetRandom(mAllItemTypes);
        AssignItemNum(type, num);
        // `type` is a copy, so removing its entry from the pool cannot change the value being
        // compared.
        std::erase(mAllItemTypes, type);
    }
    canDouble = doubleFlag;
}

}  // namespace TileGame::Scripts
