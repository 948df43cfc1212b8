/*
 * Pays rewards into the player's record and logs each one. `RewardHandout` pays in its constructor
 * and again in `Double`, both times through `Grant`, which wraps the whole bundle in one claim.
 */
#include "screens/game/rewards/GrantReward.h"

#include "game/ItemManager.h"
#include "player/Exchange.h"
#include "screens/home/shop/ShopManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void GrantReward(ItemType type, int count, std::string_view source) {
    if (type == ItemType::Coin) {
        ItemManager::Instance().ReceviveCoins(count);
        GameLogManager::Instance().SendGetCoinsLog(count, source);
    } else {
        ItemManager::Instance().AddItem(type, static_cast<uint16_t>(count));
        GameLogManager::Instance().SendGetToolsLog(static_cast<int>(type), count, source);
    }
}

RewardHandout::RewardHandout(const RewardDataWrapper& bundle, std::string source)
    : mBundle(bundle), mSource(std::move(source)) {
    if (mSource == "shop") ShopManager::Instance().HasBuy = true;
    Grant();
}

// The grant has to come before the counts are doubled. A bundle of 50 coins pays 50 and then 50
// more, and shows 100; in the other order the second grant would pay 100.
void RewardHandout::Double() {
    Grant();
    mBundle.TwiceRewards();
}

void RewardHandout::Grant() const {
    Exchange::Claim([this] {
        for (const auto& [type, count] : mBundle.GetRewardTupples()) GrantReward(type, count, mSource);
    });
}

}  // namespace Corvane::UI
