// The seven-day login reward.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

constexpr double kDay = 86'400;

/// Coins, flashlights, hints and bombs.
using Goods = std::array<int, 4>;

// Days count from 1 and the cells from 0, so Cell(7, "coinNum") names
// DayLoginView.dateItems[6].coinNum.
std::string Cell(int day, const std::string& field = "itemBg") {
    return fmt::format("DayLoginView.dateItems[{}].{}", day - 1, field);
}

// Starts from the home page, where the entry button is, so a window left open by an earlier step
// has to be closed or gone first.
Player& OpenRewards(Player& player) {
    return player.Tap("HomePageUI.dailyEntry").WaitFor("DayLoginView").Wait(1);
}

/// Taps the day and tells what that has paid.
Goods TapDay(Player& player, int day) {
    // Two snapshots around the tap single out what it paid, whatever the player held before. An
    // all-zero result means that the tap paid nothing.
    const State before = player.State();
    const State after = player.Tap(Cell(day)).Wait(2).State();
    return {after.coins - before.coins, after.items.light - before.items.light,
            after.items.hint - before.items.hint, after.items.bomb - before.items.bomb};
}

// The popup has a different plain button for each case, so `canDouble` both states what is
// expected and picks the button to tap.
Player& Collect(Player& player, bool canDouble) {
    EXPECT_EQ(player.IsActive("ChapRewardUI.doubleGetButton"), canDouble);
    player.Tap(canDouble ? "ChapRewardUI.normalGetButton" : "ChapRewardUI.normalMidGetButton");
    return player.WaitGone("ChapRewardUI");
}

/// True when the hand points at the middle of the day's cell.
bool HandIsOn(Player& player, int day) {
    // The hand counts as being on a cell when it is a child of that cell's node. A rect is x, y,
    // width, height: for a cell of 100, 200, 80, 60 the hand has to stand at 140, 230, give or
    // take one. A hand that is off the middle fails the test but still returns true.
    const engine::Value cell = player.Node(Cell(day));
    for (const engine::Value& child : cell["children"].AsList()) {
        if (child["name"].AsString() != "prefab_hand") continue;
        const engine::Value::List& box = cell["rect"].AsList();
        const engine::Value::List& hand = child["rect"].AsList();
        EXPECT_NEAR(hand[0].AsFloat(), box[0].AsFloat() + box[2].AsFloat() / 2, 1.0f) << day;
        EXPECT_NEAR(hand[1].AsFloat(), box[1].AsFloat() + box[3].AsFloat() / 2, 1.0f) << day;
        return true;
    }
    return false;
}

TEST(DayLogin, PaysOnceADayAndDayEightIsDayOne) {
    const Goods week[] = {{40, 0, 0, 0}, {100, 0, 0, 0}, {50, 0, 0, 0}, {0, 2, 0, 0},
                          {0, 0, 2, 0},  {100, 0, 0, 0}, {200, 0, 0, 2}};
    Player player;
    GoHome(player);
    for (int claim = 0; claim < 8; ++claim) {
        // Claim 6 gives day 7 with day 1 as tomorrow, and claim 7 is day 1 again. The day follows
        // the number of claims, not the date, so the three-day jump after day 3 still leads to day
        // 4.
        const int day = claim % 7 + 1, tomorrow = day % 7 + 1;
        SCOPED_TRACE(claim);
        // Tomorrow's cell goes first, while today's reward is still due. It pays nothing and opens
        // no popup, so the next tap can follow in the same window.
        EXPECT_EQ(TapDay(OpenRewards(player), tomorrow), Goods{});
        EXPECT_EQ(TapDay(player, day), week[day - 1]);
        // Day 7 is the one reward that is not offered doubled.
        Collect(player, day != 7).Wait(1.8f).Shot(fmt::format("login-{}", claim + 1));
        EXPECT_TRUE(player.IsActive("DayLoginView.nextDayRewardBubble"));
        EXPECT_TRUE(player.IsActive(Cell(day, "getChecked")));

        // After a claim the window closes by itself, and the entry button can be tapped again once
        // it has gone.
        OpenRewards(player.WaitGone("DayLoginView"));
        EXPECT_EQ(TapDay(player, day), Goods{});
        EXPECT_EQ(TapDay(player, tomorrow), Goods{});
        // Missed days only delay the cycle.
        player.Tap("DayLoginView.close").Clock(day == 3 ? 3 * kDay : kDay);
    }
    player.ExpectClean();
}

TEST(DayLogin, AClaimOutlivesACrashAndAClockSetBackPaysNothing) {
    Player player;
    // No wait stands between the tap and the kill, so the 40 coins must reach the disk with the
    // tap itself, not with the popup that follows.
    OpenRewards(GoHome(player)).Tap(Cell(1)).Kill().Restart();
    EXPECT_EQ(player.State().coins, 40);
    EXPECT_EQ(TapDay(OpenRewards(player), 1), Goods{});

    // The window opens when day 2 is due, and the clock goes back under it. The tap has to judge
    // by the clock as it is then, not as it was at the opening.
    OpenRewards(player.Tap("DayLoginView.close").Clock(kDay)).Clock(-kDay);
    EXPECT_EQ(TapDay(player, 2), Goods{});
    player.ExpectClean();
}

TEST(DayLogin, AReopenedWindowForgetsTheBubbleAndPointsAtTheNewDay) {
    Player player;
    EXPECT_TRUE(HandIsOn(OpenRewards(GoHome(player)), 1));
    Collect(player.Tap(Cell(1)).Wait(2), true).Wait(0.7f);
    EXPECT_FALSE(HandIsOn(player, 1));

    // Closing by hand here comes before the window would close by itself. The reopened one must
    // then outlast a Back and five seconds, which a closing left over from the first showing would
    // cut short.
    OpenRewards(player.Tap("DayLoginView.close").Clock(kDay)).Back().Wait(5);
    ASSERT_TRUE(player.State().IsOpen("DayLoginView"));
    EXPECT_TRUE(HandIsOn(player, 2));
    EXPECT_FALSE(HandIsOn(player, 1));
    player.ExpectClean();
}

TEST(DayLogin, ThePassDoublesTheRewardsInPlaceOfTheVideo) {
    Player player;
    OpenRewards(GoHome(player, {.level = 24}));
    EXPECT_FALSE(player.IsActive("DayLoginView.buyPassNode"));

    OpenRewards(GoHome(player, {.level = 25})).Tap("DayLoginView.buyPassBtn").Wait(1);
    // The hand leaves while the offer covers the window, and comes back when the offer closes.
    EXPECT_FALSE(HandIsOn(player, 1));
    EXPECT_TRUE(HandIsOn(player.Tap("PassBuyView.close").Wait(1), 1));
    Collect(player.Tap(Cell(1)).Wait(2), true).WaitGone("DayLoginView");

    // With today's reward taken, the offer comes and goes over a window that has no hand.
    OpenRewards(player)
        .Tap("DayLoginView.buyPassBtn")
        .Tap("PassBuyView.buyPass")
        .WaitGone("PassBuyView")
        .Wait(1);
    EXPECT_FALSE(player.IsActive("DayLoginView.buyPassNode"));
    // The labels double as soon as the pass is bought: day 2 goes from 100 to 200 coins, day 7
    // from 200 coins and 2 bombs to 400 and 4.
    EXPECT_EQ(player.TextOf(Cell(2, "itemNum")), "x200");
    EXPECT_EQ(player.TextOf(Cell(7, "coinNum")), "x400");
    EXPECT_EQ(player.TextOf(Cell(7, "itemNumText")), "x4");

    OpenRewards(player.Tap("DayLoginView.close").Clock(kDay));
    EXPECT_EQ(TapDay(player, 2), (Goods{200, 0, 0, 0}));
    // The reward has been doubled already, so the popup has no double button.
    Collect(player, false).ExpectClean();
}

}  // namespace
}  // namespace scenario
