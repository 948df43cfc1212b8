/*
 * Keeps the fixed terms of the four items and settles how one use is paid for: from stock when one
 * is held, otherwise in coins. CanPay is asked at the press, while Payment hands the game
 * something to run later, when the item takes effect.
 */
#include "screens/game/play/ItemTerms.h"

#include <stdexcept>

#include "framework/constants/ConstDefine.h"
#include "game/ItemManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

constexpr ItemTerms kTerms[] = {
    {ItemType::Hint, ConstDefine::HINT_COINS, "get_hints_level", 4},
    {ItemType::Shuffle, ConstDefine::SHUFFLE_COINS, "get_shuffles_level", 4},
    {ItemType::Bomb, ConstDefine::BOMB_COINS, "get_bombs_level", 10},
    {ItemType::Light, ConstDefine::FLASH_LIGHT_COINS, "get_flashlights_level", 12},
};

}  // namespace

const ItemTerms& ItemTerms::Of(ItemType item) {
    for (const ItemTerms& terms : kTerms) {
        if (terms.item == item) return terms;
    }
    throw std::invalid_argument("Only the hint, the shuffle, the bomb and the flashlight have terms");
}

int ItemTerms::Held() const {
    switch (item) {
        case ItemType::Hint: return Player().HintItemNum();
        case ItemType::Shuffle: return Player().ShuffleItemNum();
        case ItemType::Bomb: return Player().BombItemNum();
        // The flashlight is the one item of the table left for this case.
        default: return Player().LightItemNum();
    }
}

bool ItemTerms::CanPay() const {
    if (Held() > 0 || Player().Coins() >= price) return true;
    ItemManager::Instance().NotEnoughItemHandler(item);
    return false;
}

GameEvents::Payment ItemTerms::Payment() const {
    if (Held() > 0) return {};
    // Capturing this is sound for terms from Of, because the table lives as long as the program.
    return [this] { return BuyOneUse(); };
}

bool ItemTerms::BuyOneUse() const {
    // Checked again because coins may have been spent since CanPay said yes.
    if (Player().Coins() < price) {
        ItemManager::Instance().NotEnoughItemHandler(item);
        return false;
    }
    ItemManager::Instance().ConsumeCoins(price);
    LogPurchase();
    return true;
}

// One purchase makes three entries, coins spent, item gained and item used, because the item is
// used at once and is not added to the stock.
void ItemTerms::LogPurchase() const {
    GameLogManager& log = GameLogManager::Instance();
    log.SendUseCoinsLog(price, coinsReason);
    log.SendGetToolsLog(static_cast<int>(item), 1, "level");
    log.SendUseToolsLog(static_cast<int>(item), 1);
}

}  // namespace Corvane::UI
