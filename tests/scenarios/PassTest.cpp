/*
 * Plays the monthly pass through its windows and compares what they show with the player's saved
 * coins and items. Most tests go home at level 27, set the pass's points from the console, and
 * open the window afterwards. Row and kSpecial build the ids of its controls, in which "left" is
 * the free lane and "right" the paid one. The window is closed and opened again after a purchase
 * or a console command, before its new contents are checked.
 */
#include <gmock/gmock.h>

#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

constexpr int kSpecialStep = 400;
constexpr double kDay = 24 * 60 * 60;
const std::string kSpecial = "PassMainView.specialRewardItem.";

std::string Row(int stage, const std::string& part) {
    return "PassMainView.passItems[" + std::to_string(stage) + "]." + part;
}

/// Reaches the last stage and earns so many special rewards beyond it.
Player& FinishPass(Player& player, int specialRewards) {
    // The 50 points over make a remainder that can be told from the rewards: 3 rewards take 3 *
    // 400 + 50 = 1250 points, and the window then shows "3" and "50/400".
    return player.Console("PassStage 0")
        .Console("PassStage " + std::to_string(specialRewards * kSpecialStep + 50));
}

/// In canvas units, of which the default window shows two to a pixel.
Point SizeOf(Player& player, const std::string& id) {
    // Entries 2 and 3 of the rectangle are its width and height. The casts cut fractions off,
    // which is one reason why the checks on sizes allow a difference of 3.
    const engine::Value rect = player.Node(id)["rect"];
    return {static_cast<int>(2 * rect.AsList().at(2).AsDouble()),
            static_cast<int>(2 * rect.AsList().at(3).AsDouble())};
}

TEST(Pass, BothLanesAndTheSpecialRewardAreCollectedAndTheNextMonthIsClean) {
    Player player;
    OpenPass(FinishPass(GoHome(player, {.level = 27}), 3));
    // Every stage has been reached here, so it is only the missing purchase that holds back the
    // paid lane and the special reward.
    EXPECT_FALSE(player.IsActive(Row(30, "rightCollect")));
    EXPECT_FALSE(player.IsActive(kSpecial + "collectBtn"));
    BuyPass(player);
    EXPECT_FALSE(player.IsActive(Row(30, "rightLockFlag")));
    EXPECT_FALSE(player.IsActive("PassMainView.activateBtn"));

    // The first paid reward is left over, to see that it does not outlast the month.
    for (int stage = 30; stage >= 0; --stage) {
        player.Tap(Row(stage, "leftCollect"));
        if (stage > 0) player.Tap(Row(stage, "rightCollect"));
    }
    OpenPass(player.Tap("PassMainView.close"));
    EXPECT_EQ(player.TextOf(kSpecial + "numText"), "3");
    EXPECT_EQ(player.TextOf("PassMainView.progressText"), "50/400");
    player.Tap(kSpecial + "collectBtn").Tap("ChapRewardUI.normalMidGetButton").WaitGone("ChapRewardUI");

    // The kill gives the game no chance to save on its way out, so the totals below must have been
    // stored when the rewards were collected.
    OpenPass(player.ExpectClean().Kill().Restart());
    // Three of each item to begin with, then the table's free lane, paid lane and special rewards.
    const State state = player.State();
    // This comes to 6180 coins. The paid reward of stage 0 was not collected and is in none of
    // these sums; each special reward adds 150 coins, a hint and a flashlight, but no bomb or
    // shuffle.
    EXPECT_EQ(state.coins, 1880 + 3850 + 3 * 150);
    EXPECT_EQ(state.items.hint, 3 + 12 + 27 + 3);
    EXPECT_EQ(state.items.light, 3 + 14 + 21 + 3);
    EXPECT_EQ(state.items.bomb, 3 + 4 + 13);
    EXPECT_EQ(state.items.shuffle, 3 + 6 + 14);
    // A reward already taken must not offer its button again after the restart, or it could be
    // collected twice.
    for (const std::string& taken :
         {Row(30, "leftCollect"), Row(30, "rightCollect"), kSpecial + "collectBtn"}) {
        EXPECT_FALSE(player.IsActive(taken)) << taken;
    }

    // The window is reused in the new month.
    OpenPass(player.Tap("PassMainView.close").Clock(31 * kDay));
    EXPECT_EQ(player.TextOf("PassMainView.progressText"), "0/25");
    // Stage 0 needs no points, so its free reward is on offer at once, while the purchase has
    // lapsed and the paid side is locked again.
    for (const std::string& shown : {Row(0, "leftCollect"), Row(0, "rightLockFlag"), kSpecial + "lockFlag",
                                     Row(1, "highlightTopLine"), std::string("PassMainView.activateBtn")}) {
        EXPECT_TRUE(player.IsActive(shown)) << shown;
    }
    // Row 0 had its free reward taken and its paid one left over, so a mark that the reused window
    // failed to clear would show up here.
    for (const std::string& hidden :
         {Row(0, "leftGetChecked"), Row(0, "rightCollect"), Row(0, "rightCollectHintParticle"),
          Row(1, "leftCollect"), Row(1, "rightGetChecked"), Row(30, "rightMask")}) {
        EXPECT_FALSE(player.IsActive(hidden)) << hidden;
    }
    player.Tap("PassMainView.close").WaitFor("PassWelcomeView").Wait(1).ExpectClean();
}

TEST(Pass, ManySpecialRewardsPayMoreCoinsThanSixteenBitsHold) {
    Player player;
    BuyPass(OpenPass(FinishPass(GoHome(player, {.level = 27}), 500)));
    OpenPass(player.Tap("PassMainView.close")).Tap(kSpecial + "collectBtn");
    // 500 * 150 = 75000, above the 65535 that an unsigned 16-bit number can hold. The rewards of
    // the lanes are left alone, so these coins are the whole balance.
    EXPECT_EQ(player.State().coins, 500 * 150);
}

TEST(Pass, TheBackKeyDoesNotBuryTheRewardPopupUnderTheHomePage) {
    Player player;
    BuyPass(OpenPass(FinishPass(GoHome(player, {.level = 27}), 1)));
    OpenPass(player.Tap("PassMainView.close")).Tap(kSpecial + "collectBtn").Wait(1).Back();
    // The back key must leave both windows open in this order, with the popup on top, for its
    // button is tapped next.
    EXPECT_THAT(player.State().windows, ElementsAre("PassMainView", "ChapRewardUI"));

    // With the popup gone the same key closes the pass, which shows that it was refused only
    // because of the popup.
    player.Tap("ChapRewardUI.normalMidGetButton").WaitGone("ChapRewardUI").Wait(1).Back();
    EXPECT_THAT(player.ExpectClean().State().windows, ElementsAre("HomePageUI"));
}

TEST(Pass, TheLastLengthOfRailStaysFullAfterACollection) {
    Player player;
    // At 3934 points the last length is half full, 179 of 358, and one point more completes it.
    // The collection that follows redraws the row, which must not fall back to the half.
    OpenPass(GoHome(player, {.level = 27}).Console("PassStage 3934"));
    EXPECT_NEAR(SizeOf(player, Row(30, "vertProgress")).y, 179, 3);
    EXPECT_TRUE(player.IsActive(Row(30, "highlightTopLine")));

    OpenPass(player.Tap("PassMainView.close").Console("PassStage 1")).Tap(Row(30, "leftCollect"));
    EXPECT_NEAR(SizeOf(player, Row(30, "vertProgress")).y, 358, 3);
    EXPECT_FALSE(player.IsActive(Row(30, "highlightTopLine")));
    EXPECT_EQ(player.TextOf("PassMainView.nextStageText"), "*");
}

TEST(Pass, BubblesPreviewOnlyWhatCannotBeCollectedYet) {
    Player player;
    // The free reward of stage 0 can be collected from the start, so a tap on its background opens
    // no bubble.
    OpenPass(GoHome(player, {.level = 27})).Tap(Row(0, "leftBg"));
    EXPECT_FALSE(player.IsActive(Row(0, "leftItemRewardNode")));

    player.Tap(Row(30, "leftBg"));
    EXPECT_NEAR(SizeOf(player, Row(30, "leftItemRewardBgTrans")).x, 644, 3);
    // Index 3 is shown and index 4 is not, so the bubble holds exactly four rewards, and its width
    // has to fit them.
    EXPECT_EQ(player.TextOf(Row(30, "leftItemRewards[3].itemNum")), "x300");
    EXPECT_FALSE(player.IsActive(Row(30, "leftItemRewards[4]")));

    player.Tap(Row(1, "rightBg"));
    EXPECT_FALSE(player.IsActive(Row(30, "leftItemRewardNode")));
    EXPECT_TRUE(player.IsActive(Row(1, "rightUnlockSmallTips")));
    // The point is the middle of a 540 x 960 window. Opening the help must also have closed the
    // bubble of stage 1.
    player.Tap("PassMainView.help").Wait(1).Tap(Point{270, 480}).WaitGone("PassHelpView");
    EXPECT_FALSE(player.IsActive(Row(1, "rightItemRewardNode")));

    // This bubble stands above the list, and its button must still be within reach.
    player.Tap(Row(0, "rightBg"));
    EXPECT_TRUE(player.IsActive(Row(0, "rightOnlyUnlockSmallTips")));
    player.ExpectClean().Tap(Row(0, "rightGetPassBtn")).WaitFor("PassBuyView");
}

TEST(Pass, OpenedFromAWinItShowsThePointsWonAndReturnsThere) {
    Player player;
    GoHome(player, {.level = 27}).Tap("HomePageUI.startGameButton");
    player.WaitUntil("the board", [](const State& state) { return state.gameState == "Running"; });
    player.Solve().Tap("GameWinUI.passEntryBtn").WaitFor("PassMainView");
    // A pass without points reads "0/25", so any other text means that the win's points have been
    // counted.
    EXPECT_NE(player.TextOf("PassMainView.progressText"), "0/25");
    player.Tap("PassMainView.close");
    EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI", "GameWinUI"));
    player.ExpectClean();
}

TEST(Pass, IsAnnouncedOnceAMonth) {
    // The clock is fixed because the time left is compared as exact text.
    Player player({.now = "2026-03-04T11:30:00"});
    player.Console("EnterLevel 25").Kill().Restart().WaitFor("PassWelcomeView");
    EXPECT_EQ(player.TextOf("PassWelcomeView.timerText"), "27d 08h");
    GoHome(player, {.level = 25});
    OpenPass(player).Back().Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));

    // One second into April the announcement must come again, and closing it must lead to the home
    // page without a second one.
    player.Restart("2026-04-01T00:00:01")
        .Tap("PassWelcomeView.continueBtn")
        .WaitGone("PassWelcomeView")
        .Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));
    player.ExpectClean();
}

}  // namespace
}  // namespace scenario
