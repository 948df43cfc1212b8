/*
 * Buys in the shop by tapping its buttons and compares the player's coins and items before and
 * after. GoodsOf() takes the stock, Buy() wraps a purchase between two such readings, and
 * Suggested() lists what the short panel offers. The shop opens on that short panel, and
 * ShopView.moreBtn leads to the long one with the full range, so tests tap it before they use
 * buttons such as pack1Btn. Several tests also kill and restart the player to see that purchases
 * were saved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

/// Coins, bombs, hints, shuffles and flashlights.
using Goods = std::array<int, 5>;

// The order has to match that of Goods, since the tests compare by position.
Goods GoodsOf(Player& player) {
    const State state = player.State();
    return {state.coins, state.items.bomb, state.items.hint, state.items.shuffle, state.items.light};
}

/// Taps a button of the shop, collects the reward and gives what the player has gained.
Goods Buy(Player& player, const std::string& button) {
    // Fits only purchases that end in the reward popup. The second reading waits until the popup
    // is gone, so that the collected reward is included. A price paid in coins shows as a negative
    // gain: a bomb gives {-300, 1, 0, 0, 0}.
    const Goods before = GoodsOf(player);
    player.Tap("ShopView." + button).Tap("ChapRewardUI.normalMidGetButton").WaitGone("ChapRewardUI");
    Goods gain = GoodsOf(player);
    std::ranges::transform(gain, before, gain.begin(), std::minus());
    return gain;
}

/// The short panel's offers, in the order shown.
std::vector<std::string> Suggested(Player& player) {
    const std::string prefix = "ShopView.more";
    std::vector<std::string> offers;
    for (const State::Control& control : player.Wait(0.1f).State().controls) {
        // The button that leads to the long panel shares the prefix but is no offer. Of the others
        // the rest of the id is kept: ShopView.moreCoin2Btn becomes Coin2Btn.
        if (control.id.starts_with(prefix) && control.id != "ShopView.moreBtn") {
            offers.push_back(control.id.substr(prefix.size()));
        }
    }
    return offers;
}

TEST(Shop, EveryOfferGrantsWhatItsCardShows) {
    struct Offer {
        std::string name, price, coinLabel;
        int coins, eachItem;
    };
    const Offer offers[] = {
        {"pack1", "$4.99", "2,100", 2100, 2},     {"pack2", "$9.99", "4,800", 4800, 4},
        {"pack3", "$14.99", "8,000", 8000, 8},    {"pack4", "$29.99", "20,000", 20000, 16},
        {"pack5", "$49.99", "42,000", 42000, 30}, {"pack6", "$99.99", "90,000", 90000, 65},
        {"coin1", "$0.99", "300", 300, 0},        {"coin2", "$4.99", "2,100", 2100, 0},
        {"coin3", "$7.99", "4,800", 4800, 0},     {"coin4", "$14.99", "9,900", 9900, 0},
        {"coin5", "$29.99", "22,500", 22500, 0},  {"coin6", "$49.99", "42,000", 42000, 0},
    };
    Player player;
    GoHome(player).Open("ShopView").Tap("ShopView.moreBtn");
    for (const auto& [name, price, coinLabel, coins, each] : offers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Buy(player, name + "Btn"), (Goods{coins, each, each, each, each}));
        // Packs and coin bundles lie in different branches, told apart by whether they hold items:
        // pack1 is read at pack1/goods, coin1 at bundles/coin1.
        const std::string card = "ShopView/midRectTrans/normalPanel/verticalLayoutGroup/" +
                                 (each ? name + "/goods" : "bundles/" + name);
        EXPECT_EQ(player.TextOf(card + "/coins"), coinLabel);
        EXPECT_EQ(player.Node("ShopView." + name + "Btn")["children"].AsList().at(0)["text"].AsString(),
                  price);
        if (each) {
            EXPECT_EQ(player.TextOf(card + "/bomb/count"), "x" + std::to_string(each));
        }
    }
    // The sum of all twelve offers, 166,900 from the packs and 81,600 from the bundles, for a
    // player who began with no coins.
    EXPECT_EQ(player.TextOf("ShopView.coinText"), "248,500");
    player.ExpectClean();
    // The packs add 2 + 4 + 8 + 16 + 30 + 65 = 125 of each item to the 3 a new player has.
    EXPECT_EQ(GoodsOf(player.Kill().Restart()), (Goods{248'500, 128, 128, 128, 128}));
}

TEST(Shop, ABombIsRefusedAt299CoinsAndSoldAt300) {
    Player player;
    // The second's wait gives a reward popup the time to appear, so that the shop still being on
    // top means something.
    GoHome(player, {.coins = 299}).Open("ShopView").Tap("ShopView.moreBtn").Tap("ShopView.bombBtn").Wait(1);
    EXPECT_EQ(player.State().TopWindow(), "ShopView");
    EXPECT_EQ(GoodsOf(player), (Goods{299, 3, 3, 3, 3}));

    SetCoins(player, 300).Tap("ShopView.moreBtn");
    EXPECT_EQ(Buy(player, "bombBtn"), (Goods{-300, 1, 0, 0, 0}));
    // Exactly the three prices that follow, 100 + 240 + 50, so the last purchase spends the last
    // coin.
    SetCoins(player, 390);
    EXPECT_EQ(Buy(player, "hintBtn"), (Goods{-100, 0, 1, 0, 0}));
    EXPECT_EQ(Buy(player, "shuffleBtn"), (Goods{-240, 0, 0, 1, 0}));
    EXPECT_EQ(Buy(player, "lightBtn"), (Goods{-50, 0, 0, 0, 1}));
    player.ExpectClean();
}

TEST(Shop, AVideoPaysThirtyCoins) {
    Player player;
    GoHome(player).Wait(10).Open("ShopView").Tap("ShopView.moreBtn").Tap("ShopView.rvBtn");
    player.Wait(30).Tap("Ad.close").WaitFor("ChapRewardUI");
    // Read while the popup is still open: the coins are credited before the reward is collected.
    EXPECT_EQ(player.State().coins, 30);
    player.ExpectClean();
}

TEST(Shop, SuggestionsFollowTheLastThreePurchases) {
    Player player;
    // One level below the 25 at which the next test finds the pass at the head of the list.
    GoHome(player, {.level = 24}).Open("ShopView");
    EXPECT_THAT(Suggested(player), ElementsAre("NoAdsBtn", "Pack2Btn", "Coin1Btn", "Coin2Btn"));

    EXPECT_EQ(Buy(player, "moreCoin2Btn")[0], 2100);
    player.Back().Open("ShopView");
    EXPECT_THAT(Suggested(player), ElementsAre("NoAdsBtn", "Pack2Btn", "Coin2Btn", "Coin3Btn"));

    // Buys from the long panel, then leaves and reopens the shop, so that the suggestions read are
    // those of a fresh opening.
    const auto suggestedAfter = [&](std::initializer_list<const char*> buttons) {
        player.Tap("ShopView.moreBtn");
        for (const char* button : buttons) Buy(player, button);
        return Suggested(player.Back().Open("ShopView"));
    };
    EXPECT_THAT(suggestedAfter({"pack1Btn", "pack1Btn"}),  // An average of exactly 4.99.
                ElementsAre("NoAdsBtn", "Pack3Btn", "Coin3Btn", "Coin4Btn"));
    // The last three prices are now 9.99, 14.99 and 29.99, about 18.32 on average.
    EXPECT_THAT(suggestedAfter({"pack2Btn", "pack3Btn", "pack4Btn"}),
                ElementsAre("NoAdsBtn", "Pack4Btn", "Coin5Btn", "Coin6Btn"));
    // Pack2 drops out of the last three, leaving 14.99, 29.99 and 99.99, about 48.32 on average.
    EXPECT_THAT(suggestedAfter({"pack6Btn"}), ElementsAre("NoAdsBtn", "Pack6Btn", "Coin5Btn", "Coin6Btn"));
    player.ExpectClean();
}

TEST(Shop, ThePassAndAdRemovalAreSoldOnce) {
    Player player;
    GoHome(player, {.level = 25}).Open("ShopView");
    EXPECT_EQ(Suggested(player).front(), "PassBtn");
    player.Tap("ShopView.moreBtn").Tap("ShopView.passBtn");
    // Each sale takes its offer off the head of the list and the next moves up: the pass, then ad
    // removal, then a pack.
    EXPECT_EQ(Suggested(player).front(), "NoAdsBtn");
    player.Tap("ShopView.moreNoAdsBtn");
    EXPECT_THAT(Suggested(player).front(), testing::StartsWith("Pack"));

    player.ExpectClean().Kill().Restart().Open("ShopView").Tap("ShopView.moreBtn");
    EXPECT_FALSE(player.IsActive("ShopView.passBtn"));
    EXPECT_FALSE(player.IsActive("ShopView.noAds"));
}

TEST(Shop, NeitherPanelSellsAPassThatHasEnded) {
    Player player({.now = "2026-03-31T19:50:00"});
    GoHome(player, {.level = 25}).Open("ShopView").Tap("ShopView.moreBtn");
    EXPECT_TRUE(player.IsActive("ShopView.passBtn"));

    // Ten minutes take the clock from 19:50 to 20:00, by which time the pass is over. The shop is
    // closed meanwhile and reopened for the check.
    player.Back().Clock(10 * 60).Open("ShopView");
    EXPECT_EQ(Suggested(player).front(), "NoAdsBtn");
    EXPECT_FALSE(player.Tap("ShopView.moreBtn").IsActive("ShopView.passBtn"));
    player.ExpectClean();
}

TEST(Shop, OnlyTheCloseButtonLeadsToTheVideoOffer) {
    Player player;
    // The wait after Back() leaves time for an offer to open, which the next line rules out.
    GoHome(player).Open("ShopView").Wait(0.1f).Back().Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));
    player.Open("ShopView").Tap("ShopView.close").WaitFor("WatchRvView");
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI", "WatchRvView"));
}

TEST(Shop, TheStandAloneOfferRemovesAdsAndCloses) {
    Player player;
    GoHome(player).Open("NoAdsViewUI").Tap("NoAdsViewUI.noAdsButton").WaitGone("NoAdsViewUI");
    // Ad removal bought outside the shop has to count inside it as well.
    EXPECT_FALSE(player.Open("ShopView").IsActive("ShopView.moreNoAdsBtn"));
    player.ExpectClean();
}

}  // namespace
}  // namespace scenario
