// Paying with items and coins, and the loss counts.

#include <limits>

#include "framework/core/EventManager.h"
#include "game/DiffcultyController.h"
#include "game/GameEvents.h"
#include "game/ItemManager.h"
#include "game/play/GameManager.h"
#include "player/PlayerFixture.h"
#include "support/StartScene.h"

namespace TileGame::Scripts {
namespace {

using Accounting = PlayerFixture;

TEST_F(Accounting, ItemsStopAtZeroButEveryUseCountsForTheLevel) {
    Start();
    Listen({NotiName::UPDATE_ITEM_INFO});
    ItemManager& items = ItemManager::Instance();
    items.ConsumeItem(ItemType::Hint, 2);
    EXPECT_TRUE(items.UseItem(ItemType::Hint));
    EXPECT_FALSE(items.UseItem(ItemType::Hint));
    // The stock is already empty here, so this call must leave 0 rather than -1, though the
    // level's count of uses still comes to 4.
    items.ConsumeItem(ItemType::Hint, 1);
    items.AddItem(ItemType::Bomb, 4);
    items.AddItem(ItemType::Coin, 50);

    EXPECT_EQ(Player().HintItemNum(), 0);
    EXPECT_EQ(GameManager::Instance().SingleUseData().useHintNum, 4);
    EXPECT_EQ(Player().BombItemNum(), 7);
    // Adding 50 of the Coin item does not fill the purse; the next test fills it through
    // ReceviveCoins.
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(mHeard.size(), 5u);
}

TEST_F(Accounting, OneCoinShortOpensTheShopAndAFullPurseDoesNotWrap) {
    Start();
    support::LoadIdleStartScene();
    ItemManager& items = ItemManager::Instance();
    // Of 199 coins the first payment leaves 99, one short of the second, which is refused whole
    // and opens the shop; paying 99 then empties the purse exactly.
    items.ReceviveCoins(199);
    EXPECT_TRUE(items.ConsumeCoins(100));
    EXPECT_FALSE(UI::Windows().GetUI(UI::WindowKeys::ShopView));
    EXPECT_FALSE(items.ConsumeCoins(100));
    EXPECT_TRUE(UI::Windows().GetUI(UI::WindowKeys::ShopView));
    EXPECT_TRUE(items.ConsumeCoins(99));
    EXPECT_EQ(Player().Coins(), 0);

    constexpr int kMost = std::numeric_limits<int>::max();
    items.ReceviveCoins(kMost);
    // One more coin would overflow an int, so the purse has to stay at its limit.
    items.ReceviveCoins(1);
    EXPECT_EQ(Player().Coins(), kMost);
}

TEST_F(Accounting, AWinForgetsItsLevelsLossesUntilTheNextStart) {
    DiffcultyController& losses = DiffcultyController::Instance();
    Launch(kMonday, 0, [&] {
        losses.Init();
        for (const int level : {7, 7, 9}) EventManager::Send(GameEvents::GameLose{level});
        EventManager::Send(GameEvents::GameWin{7});
        EXPECT_EQ(losses.GetLoseCountByLevel(7), 0);
        EXPECT_EQ(losses.GetLoseCountByLevel(9), 1);
    });
    // The win cleared level 7 only in memory: reading the counts again with Init brings back both
    // losses.
    losses.Init();
    EXPECT_EQ(losses.GetLoseCountByLevel(7), 2);
}

}  // namespace
}  // namespace TileGame::Scripts
