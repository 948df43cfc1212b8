// The golden-rush windows, from a cycle's welcome to its end.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 24 * 60 * 60;
const std::string kRewards = "ActivityGoldenRushRewardView";
const std::string kHelp = "ActivityGoldenRushHelpView";
const std::string kEnd = "ActivityGoldenRushEndView";
const std::string kWelcome = "ActivityGoldenRushWelcomeView";
const std::string kRetry = "ActivityGoldenRushRetryConfirmView";

std::string Tier(int index, const std::string& part) {
    return fmt::format("{}.rewardItems[{}].{}", kRewards, index, part);
}

// Adds to the tiles collected so far, rather than setting their number. With 0 it just opens the
// window.
Player& OpenRewards(Player& player, int moreTiles) {
    return player.Console(fmt::format("AddEventProgress {}", moreTiles))
        .Tap("HomePageUI.goldenRushEntry")
        .Wait(1);
}

Player& CloseRewards(Player& player) {
    return player.Tap(kRewards + ".close").WaitGone(kRewards);
}

int GoldenTiles(Player& player) {
    const State state = player.State();
    // std::mem_fn turns the `golden` member into the predicate, so this counts the golden tiles
    // still on the board.
    return std::count_if(state.tiles.begin(), state.tiles.end(), std::mem_fn(&State::Tile::golden));
}

/// The tiers that show this part.
std::vector<int> Showing(Player& player, const std::string& part) {
    std::vector<int> tiers;
    for (int tier = 0; tier < 5; ++tier) {
        if (player.IsActive(Tier(tier, part))) tiers.push_back(tier);
    }
    return tiers;
}

TEST(GoldenRush, ATierPaysOnceEvenWhenTheGameIsKilledRightAfter) {
    Player player;
    const State before = OpenRewards(GoHome(player, {.level = 40}), 99).State();
    EXPECT_THAT(Showing(player, "claim"), ElementsAre(0, 1, 2));
    // The place is kept as a point because the first tap takes the button away, and a second tap
    // by name would have nothing to find. Both taps land on the same spot, and the kill follows
    // without a wait for the reward to settle.
    const Point claim = before.FindControl(Tier(2, "claim")).value().at;
    player.Tap(claim).Tap(claim).Shot("rush_claimed").ExpectClean().Kill().Restart();

    const State after = OpenRewards(player, 0).State();
    // 60 coins and one hint are the reward of a single claim, so a second payment, or one lost in
    // the kill, shows here.
    EXPECT_EQ(after.coins, before.coins + 60);
    EXPECT_EQ(after.items.hint, before.items.hint + 1);
    EXPECT_THAT(Showing(player, "claim"), ElementsAre(0, 1));
    EXPECT_THAT(Showing(player, "collectChecked"), ElementsAre(2));
    player.ExpectClean();
}

TEST(GoldenRush, TheBarStopsOnAMarkOnlyAtItsTarget) {
    // Pairs of the total and the bar's fill. Reaching a target moves the bar by a leap: 14 tiles
    // fill 0.045, the 15th takes it to 0.106 and the 16th to 0.226, well past the mark.
    const std::pair<int, double> steps[] = {{0, 0},      {14, 0.045},  {15, 0.106},  {16, 0.226}, {30, 0.33},
                                            {99, 0.679}, {100, 0.782}, {199, 0.894}, {201, 1}};
    Player player;
    GoHome(player, {.level = 40});
    int total = 0;
    for (const auto& [next, fill] : steps) {
        // std::exchange stores the new total and gives back the old one, so the step from 16 to 30
        // adds 14. The checks below already see `total` as the new number.
        OpenRewards(player, next - std::exchange(total, next));
        EXPECT_EQ(player.TextOf(kRewards + ".goldenNumText"), std::to_string(total));
        const engine::Value bar = player.Node(kRewards + ".progressImage");
        // A bar without a `fill` entry counts as full.
        EXPECT_NEAR(bar.Find("fill") ? bar["fill"].AsDouble() : 1.0, fill, 0.001) << total;
        CloseRewards(player);
    }
}

TEST(GoldenRush, OneChestAtATimeShowsItsContentsForThreeSeconds) {
    Player player;
    OpenRewards(GoHome(player, {.level = 40}), 0);
    const auto bubbles = [&] { return Showing(player, "bubbleRewardNode"); };
    // Tier 4 is tapped while tier 2 still has a second to go, and its bubble takes the place of
    // the other.
    player.Tap(Tier(2, "click")).Wait(2).Tap(Tier(4, "click"));
    EXPECT_THAT(bubbles(), ElementsAre(4));
    EXPECT_TRUE(player.ExpectClean().State().Shows("x250"));
    // A second tap on the same chest closes its bubble.
    player.Tap(Tier(4, "click"));
    EXPECT_THAT(bubbles(), IsEmpty());

    // The timer of its first showing must not cut this one short.
    player.Tap(Tier(2, "click")).Wait(2.5f);
    EXPECT_THAT(bubbles(), ElementsAre(2));
    // Now 3.5 seconds have passed since this showing began, and its own timer has run out.
    player.Wait(1);
    EXPECT_THAT(bubbles(), IsEmpty());

    // A tap on the first tier closes the open bubble and shows none of its own.
    player.Tap(Tier(4, "click")).Tap(Tier(0, "click"));
    EXPECT_THAT(bubbles(), IsEmpty());
    player.Tap(Tier(4, "click")).Tap(kRewards + ".help").Wait(1).ExpectClean();
    EXPECT_THAT(bubbles(), IsEmpty());
    player.Tap(kHelp + ".bgMask").WaitGone(kHelp).Tap(kRewards + ".help").WaitFor(kHelp).ExpectClean();
}

TEST(GoldenRush, ACycleEndsWhenItsWindowClosesAndTheNextStartsWithCleanRows) {
    Player player({.settings = kNoAds});
    // 200 tiles reach every tier. The first and the last are claimed because each has its own mark
    // for a collected reward, which the next cycle must clear.
    OpenRewards(GoHome(player, {.level = 40}), 200).Tap(Tier(0, "claim")).Tap(Tier(4, "claim"));
    EXPECT_THAT(Showing(player, "collectedGrayArrow"), ElementsAre(0));
    EXPECT_THAT(Showing(player, "collectedGray"), ElementsAre(4));

    // Time runs out while the window is open. The end window comes once it has been closed, and
    // the entry then leaves the home page.
    CloseRewards(player.Clock(5 * kDay)).WaitFor(kEnd).Wait(1).ExpectClean().Tap(kEnd + ".ok").WaitGone(kEnd);
    EXPECT_FALSE(player.IsActive("HomePageUI.goldenRushEntry"));

    // A week later a new cycle is on, and starting a level brings its welcome.
    player.Clock(7 * kDay).Tap("HomePageUI.startGameButton").Tap(kWelcome + ".start");
    player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.homeButton");
    // 15 tiles are just enough for the first tier. Had the 200 of the last cycle been kept, all
    // five would offer a claim.
    OpenRewards(player, 15);
    EXPECT_THAT(Showing(player, "claim"), ElementsAre(0));
    for (const char* mark : {"collectChecked", "collectedGrayArrow", "collectedGray"}) {
        EXPECT_THAT(Showing(player, mark), IsEmpty()) << mark;
    }
    player.ExpectClean();
}

/// Plays until golden tiles are at stake, then declines and accepts the warning.
void ExpectReplayToForfeitGoldenTiles(Player& player) {
    const auto replay = [&]() -> Player& {
        return player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.regameButton");
    };
    // The board may take a while to be dealt, so the wait is for golden tiles to be there, and
    // then for them to settle.
    player.WaitUntil("golden tiles", [&](const State&) { return GoldenTiles(player) > 0; }).Wait(2);
    const State dealt = player.State();
    const int golden = GoldenTiles(player);
    while (GoldenTiles(player) == golden) ClearPair(player);

    replay().WaitFor(kRetry).Wait(1).Shot("rush_retry").ExpectClean();
    // What is lost is the golden tiles cleared so far: with 6 dealt and 4 left the warning says
    // x2.
    EXPECT_EQ(player.TextOf(kRetry + ".lossGoldenNumText"), fmt::format("x{}", golden - GoldenTiles(player)));
    player.Tap(kRetry + ".close").Tap("PauseViewUI.continueButton").WaitGone("PauseViewUI");
    // Declining must leave the board as played. A board dealt anew would have all its tiles again.
    EXPECT_LT(player.State().tiles.size(), dealt.tiles.size());

    // Accepting deals a full board of the same kind, which for a daily challenge means that the
    // player is not sent to an ordinary level.
    const State again = replay().Tap(kRetry + ".confirm").Wait(4).State();
    EXPECT_THAT(again.windows, ElementsAre("GameViewUI"));
    EXPECT_EQ(again.tiles.size(), dealt.tiles.size());
    EXPECT_EQ(again.gameType, dealt.gameType);
    // Nothing has been cleared on the new board, so there is nothing to lose and no warning.
    EXPECT_FALSE(replay().Wait(1).ExpectClean().State().IsOpen(kRetry));
}

TEST(GoldenRush, ReplayingALevelForfeitsItsGoldenTilesAfterAWarning) {
    Player player({.settings = kNoAds});
    // The board that opens a cycle always has golden tiles.
    GoHome(player, {.level = 39}).Tap("HomePageUI.startGameButton").Wait(4).Console("EnterLevel 40");
    player.WaitFor(kWelcome).Wait(1).ExpectClean().Tap(kWelcome + ".start").WaitGone(kWelcome);
    ExpectReplayToForfeitGoldenTiles(player);
}

TEST(GoldenRush, ReplayingADailyChallengeForfeitsItsGoldenTilesAfterAWarning) {
    Player player({.settings = kNoAds});
    ExpectReplayToForfeitGoldenTiles(GoHome(player, {.level = 40}).Console("GotoChallenge 2026 3 4"));
}

}  // namespace
}  // namespace scenario
