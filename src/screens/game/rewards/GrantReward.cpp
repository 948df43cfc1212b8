#include "screens/game/rewards/GrantReward.h"

#include "game/ItemManager.h"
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

}  // namespace Corvane::UI
