/*
 * Moves items and coins in and out of the player record and tells the views afterwards. Items go
 * through a table that pairs each type with its getter and setter, so one code path serves all
 * kinds; coins have their own path, which opens the shop when the purse is too small. Uses are
 * also counted for the running level.
 */
#include "game/ItemManager.h"

#include <algorithm>
#include <limits>

#include "framework/core/GameFacade.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

/// Where the player record keeps the count of one kind of item.
struct Stock {
    ItemType itemType;
    int (UserProxy::*get)() const;
    void (UserProxy::*set)(int);

    int Count() const { return (Player().*get)(); }
    void SetCount(int count) const { (Player().*set)(count); }
};

// An item type without a row here has no count to check: UseItem then succeeds every time.
constexpr Stock kStocks[] = {
    {ItemType::Bomb, &UserProxy::BombItemNum, &UserProxy::SetBombItemNum},
    {ItemType::Hint, &UserProxy::HintItemNum, &UserProxy::SetHintItemNum},
    {ItemType::Shuffle, &UserProxy::ShuffleItemNum, &UserProxy::SetShuffleItemNum},
    {ItemType::Light, &UserProxy::LightItemNum, &UserProxy::SetLightItemNum},
};

// Null for a type outside the table, such as coins; callers must check.
const Stock* StockOf(ItemType itemType) {
    const Stock* stock = std::ranges::find(kStocks, itemType, &Stock::itemType);
    return stock == std::end(kStocks) ? nullptr : stock;
}

/// A full purse stays full instead of wrapping round to a debt.
int SaturatedSum(int count, int more) {
    // The sum is made in 64 bits, where it cannot overflow: 2147483600 + 100 is cut to 2147483647.
    return static_cast<int>(std::min<int64_t>(int64_t{count} + more, std::numeric_limits<int>::max()));
}

void SetCoins(int coins) {
    Player().SetCoins(coins);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_COIN_VIEW);
}

}  // namespace

bool ItemManager::UseItem(ItemType itemType) {
    const Stock* stock = StockOf(itemType);
    if (stock && stock->Count() <= 0) return false;
    ConsumeItem(itemType, 1);
    return true;
}

void ItemManager::ConsumeItem(ItemType itemType, uint16_t num) {
    const Stock* stock = StockOf(itemType);
    // Read before the count changes: taking the last item leaves 0, and a later check would miss
    // the use in the log.
    const bool taken = !stock || stock->Count() > 0;
    if (stock) stock->SetCount(stock->Count() - num);
    if (taken) GameLogManager::Instance().SendUseToolsLog(static_cast<int>(itemType), num);
    GameManager::Instance().SingleUseData().SaveItemConsume(itemType, num);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemType);
}

void ItemManager::AddItem(ItemType itemType, uint16_t num) {
    if (const Stock* stock = StockOf(itemType)) stock->SetCount(SaturatedSum(stock->Count(), num));
    GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemType);
}

bool ItemManager::ConsumeCoins(int num) {
    // An exact match is enough: 50 coins pay a price of 50 and leave 0. When the shop opens
    // nothing has been taken, so the caller must ask again after a purchase.
    if (Player().Coins() < num) {
        Windows().OpenUIWindow(WindowKeys::ShopView, kInstant).Refresh({ItemType::Coin});
        return false;
    }
    SetCoins(Player().Coins() - num);
    return true;
}

void ItemManager::ReceviveCoins(int num, std::string_view /*pos*/) {
    SetCoins(SaturatedSum(Player().Coins(), num));
}

void ItemManager::NotEnoughItemHandler(ItemType /*itemType*/) {
    Windows().OpenUIWindow(WindowKeys::ShopView, kInstant);
}

}  // namespace TileGame::Scripts
