// The task window and the banners of completed tasks.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

// Serves both as the window's name and as the prefix of the paths to its controls.
const std::string kBanner = "TaskNotificationBar";
constexpr float kSlideIn = 0.6f;        // Seconds until a banner is fully shown.
constexpr float kBannerSeconds = 4.0f;  // From sliding in to gone.

/// A row of the weekly-task table.
constexpr Task kDailyRewards{102, 2001, 3, "Claim 3 daily rewards"};
// The third number is the goal and the text is what the window shows. Tests pair a task with how
// much is still missing, so 6 here means 2 of 8 done.
constexpr Task kLevels{201, 5001, 8, "Win 8 levels"};  // Pays 80 coins.
constexpr Task kChallenges{401, 1001, 2, "Win 2 daily challenges"};
constexpr Task kBombs{501, 4001, 2, "Use Bomb 2 times"};  // Pays 250 coins and a flashlight.
// This task and the next two share their second number, and clearing tiles moves all three, so one
// pair can complete several at once.
constexpr Task kFewTiles{602, 3006, 1500, "Clear 1,500 tiles"};
constexpr Task kMoreTiles{603, 3006, 2000, "Clear 2,000 tiles"};
constexpr Task kMostTiles{702, 3006, 2600, "Clear 2,600 tiles"};

// Row(0, "collectBtn") gives "TaskView.taskItems[0].collectBtn". The index is the place in the
// list as shown, which changes when a task is completed or collected.
std::string Row(int index, const std::string& part) {
    return fmt::format("TaskView.taskItems[{}].{}", index, part);
}

Player& WaitForBanner(Player& player, const Task& task) {
    // All banners use the same window, so its being open is not enough: the task's name tells
    // whose turn it is.
    return player.WaitUntil(task.name, [&](const State& state) {
        return state.CanTap(kBanner + ".bg") && state.Shows(task.name);
    });
}

TEST(WeeklyTasks, ATaskPaysOnceEvenWhenTheGameIsKilledRightAfter) {
    Player player;
    // Completed tasks move to the top, so the rows become bombs, tiles, levels, although levels
    // were given first.
    GiveTasks(player, {{kLevels, 6}, {kBombs, 0}, {kMoreTiles, -4}}).Tap("HomePageUI.taskEntry").Wait(1);
    EXPECT_EQ(player.TextOf(Row(0, "itemNum")), "250");
    EXPECT_EQ(player.TextOf(Row(1, "itemNum")), "x1");
    // The task was given 4 tiles beyond its goal, and the text stops at the goal.
    EXPECT_EQ(player.TextOf(Row(1, "taskProgressText")), "2,000/2,000");
    EXPECT_EQ(player.TextOf(Row(2, "taskProgressText")), "2/8");

    const State before = player.State();
    // The position is taken once because collecting reorders the rows. The second tap must land on
    // the same spot, not on wherever the button has gone.
    const Point collect = before.FindControl(Row(0, "collectBtn")).value().at;
    // No pause or quit comes before the kill, so the payment must have been saved at the tap
    // itself.
    player.Tap(collect).Tap(collect).Shot("tasks_collected").ExpectClean().Kill().Restart();

    const State after = player.Tap("HomePageUI.taskEntry").Wait(1).State();
    // Exactly one payment: the second tap must add nothing.
    EXPECT_EQ(after.coins, before.coins + 250);
    EXPECT_EQ(after.items.light, before.items.light + 1);
    // The collected task has sunk to the last row, and the next completed one has moved up to row
    // 0.
    EXPECT_EQ(player.TextOf(Row(2, "taskNameText")), kBombs.name);
    EXPECT_TRUE(player.IsActive(Row(2, "completeTipText")));
    EXPECT_FALSE(player.IsActive(Row(2, "collectBtn")));
    EXPECT_TRUE(after.CanTap(Row(0, "collectBtn")));
    player.ExpectClean();
}

TEST(WeeklyTasks, TheCountdownRunsAndMondayBringsAFreshList) {
    // A Sunday, ten minutes before the week ends.
    Player player({.now = "2026-03-08T23:50:00"});
    GiveTasks(player, {{kBombs, 0}}).Tap("HomePageUI.taskEntry").Tap(Row(0, "collectBtn"));
    const std::string earlier = player.TextOf("TaskView.timerText");
    // The texts are compared as strings, which works as long as the countdown keeps its digits at
    // a fixed width.
    EXPECT_LT(player.Wait(2).TextOf("TaskView.timerText"), earlier);

    // 600 seconds lead past midnight into Monday. The window is closed first, so that it is built
    // anew from the new week's list.
    player.Tap("TaskView.close").WaitGone("TaskView").Clock(600).Tap("HomePageUI.taskEntry").Wait(1);
    // A few seconds into the week, just under seven days are left.
    EXPECT_EQ(player.TextOf("TaskView.timerText"), "6d 23h");
    for (int row = 0; row < 7; ++row) EXPECT_TRUE(player.State().CanTap(Row(row, "startBtn"))) << row;
    EXPECT_FALSE(player.IsActive(Row(0, "completeTipText")));
    player.ExpectClean();
}

TEST(WeeklyTasks, StartLeadsFromTheHomePageToWhereTheTaskIsDone) {
    Player player;
    // Each task lacks one step, so none is complete and the rows keep the order given here.
    GiveTasks(player, {{kChallenges, 1}, {kDailyRewards, 1}, {kLevels, 1}});
    const auto start = [&](int row, const std::string& window) {
        player.Tap("HomePageUI.taskEntry").Tap(Row(row, "startBtn")).WaitGone("TaskView").WaitFor(window);
        // The state is taken before the restart, which brings back the home page for the next
        // call.
        State state = player.ExpectClean().State();
        player.Kill().Restart();
        return state;
    };
    EXPECT_EQ(start(0, "GameViewUI").gameType, "Calendar");
    EXPECT_THAT(start(1, "DayLoginView").windows, ElementsAre("HomePageUI", "DayLoginView"));
    EXPECT_EQ(start(2, "GameViewUI").gameType, "Normal");
}

TEST(WeeklyTasks, BannersTakeTurnsInTheOrderOfCompletion) {
    Player player;
    // Both tasks lack two tiles, so the first pair completes them together and their banners have
    // to queue.
    GiveTasks(player, {{kFewTiles, 2}, {kMoreTiles, 2}}).Tap("HomePageUI.startGameButton");
    WaitForBanner(ClearPair(player), kFewTiles).Shot("task_banner").ExpectClean();
    EXPECT_EQ(player.TextOf(kBanner + ".taskProgressText"), "1,500/1,500");
    EXPECT_EQ(player.TextOf(kBanner + ".rewardText"), "160");
    // Two seconds on, the first banner must still be there and not have been pushed out by the
    // second.
    EXPECT_TRUE(player.Wait(2).State().Shows(kFewTiles.name));
    WaitForBanner(player, kMoreTiles);
    EXPECT_EQ(player.TextOf(kBanner + ".rewardText"), "x1");
    player.WaitGone(kBanner, 5).ExpectClean();
}

TEST(WeeklyTasks, LaterBannersShowAfterATapARestartOrTheBackKey) {
    // Each entry ends the first banner in its own way. The loop then checks that a banner for a
    // later task still appears.
    const std::function<void(Player&)> interruptions[] = {
        [](Player& player) { player.Tap(kBanner + ".bg").Tap("TaskView.close").WaitGone("TaskView"); },
        [](Player& player) { player.Console("EnterLevel 30"); },
        // The banner, fully shown, takes the key, so the board goes on unpaused.
        [](Player& player) { player.Wait(kSlideIn).Back(); },
    };
    for (const auto& interrupt : interruptions) {
        Player player({.settings = kNoAds});
        // The first pair completes one task and leaves the other two tiles short, so the second
        // pair completes it after the interruption.
        GiveTasks(player, {{kFewTiles, 2}, {kMostTiles, 4}}).Tap("HomePageUI.startGameButton");
        interrupt(WaitForBanner(ClearPair(player), kFewTiles));
        player.WaitGone(kBanner, 4).Wait(1);
        WaitForBanner(ClearPair(player), kMostTiles).WaitGone(kBanner).ExpectClean();
    }
}

TEST(WeeklyTasks, BannersTakeTheBackKeyOnlyWhenFullyShownAndThenAllClose) {
    Player sliding({.settings = kNoAds});
    GiveTasks(sliding, {{kFewTiles, 2}, {kMoreTiles, 2}}).Tap("HomePageUI.startGameButton");
    AwaitBoard(sliding);
    // WaitFor returns as soon as the banner opens, while it is still sliding in. The key therefore
    // goes past it to the board, which pauses.
    const State over = TapOpenPair(sliding).WaitFor(kBanner).Back().Wait(0.1f).ExpectClean().State();
    EXPECT_THAT(over.windows, testing::IsSupersetOf({kBanner, std::string("PauseViewUI")}));

    Player shown({.settings = kNoAds});
    GiveTasks(shown, {{kFewTiles, 2}, {kMoreTiles, 2}}).Tap("HomePageUI.startGameButton");
    WaitForBanner(ClearPair(shown), kFewTiles).Wait(kSlideIn).Back();
    EXPECT_THAT(shown.Wait(0.2f).State().windows, ElementsAre("GameViewUI"));  // The next banner is gone too.
    // By now a waiting second banner would have had its turn. The key pauses the board, so none
    // was left to take it.
    const State paused = shown.Wait(kBannerSeconds).Back().Wait(0.5f).ExpectClean().State();
    EXPECT_THAT(paused.windows, ElementsAre("GameViewUI", "PauseViewUI"));
}

TEST(WeeklyTasks, StartOnlyClosesTheWindowOverABoardOrAWinScreen) {
    Player player;
    GiveTasks(player, {{kFewTiles, 2}, {kLevels, 1}, {kChallenges, 1}}).Tap("HomePageUI.startGameButton");
    // Tapping the banner opens the task window over the running board.
    const State playing = ClearPair(player).Tap(kBanner + ".bg").Wait(1).State();
    // The finished tile task is on top and levels come next, so row 2 is the daily challenge. Its
    // button must not leave the board for a challenge.
    State state = player.Tap(Row(2, "startBtn")).WaitGone("TaskView").Wait(2).State();
    EXPECT_EQ(state.tiles.size(), playing.tiles.size());
    EXPECT_EQ(state.score, playing.score);

    // The win completes the level task, which brings the banner tapped here. Row 2 is still the
    // daily challenge.
    player.Solve().WaitFor("GameWinUI").Tap(kBanner + ".bg").Tap(Row(2, "startBtn")).WaitGone("TaskView");
    state = player.Wait(2).State();
    EXPECT_TRUE(state.IsOpen("GameWinUI"));
    // An empty board shows that no new game was dealt behind the win screen.
    EXPECT_TRUE(state.tiles.empty());
    player.ExpectClean();
}

}  // namespace
}  // namespace scenario
