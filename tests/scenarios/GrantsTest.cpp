// Everything that takes one thing to give another, with the disk failing at each of its steps in turn, and
// the game killed after: the restarted game has all of it or none of it, and never twice.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "engine/core/FileFaults.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

/// Far beyond the steps of any grant, so that the disk only counts them.
constexpr int kNeverReached = 1'000'000;
/// A disk that stays full until the crash.
constexpr int kFullDisk = engine::FileFaults::kUntilDisarmed;
constexpr float kSettle = 1.0f;    // Enough for a tap's grant and its popup to have begun.
constexpr float kItemLock = 1.1f;  // The item bar refuses a second item for a second.
/// A video plays for five seconds before it can be closed.
constexpr float kVideoSeconds = 6.0f;

/// A level-30 board with no bomb left, and the coins for one.
Player& NoBombsLeft(Player& player) {
    StartLevel(player, {.level = 30, .coins = 300});
    for (int held = 0; held < 3; ++held) AwaitBoard(player.Tap("GameViewUI.bombButton").Wait(kItemLock));
    return player;
}

/// An item is paid for once it has had its effect on the board, a bomb when its last pair has gone.
void UseItem(Player& player, const std::string& button) {
    AwaitBoard(player.Tap(button).Wait(kItemLock));
}

Player& WatchVideo(Player& player) {
    return player.Wait(kVideoSeconds).Tap("Ad.close").Wait(kSettle);
}

struct Grant {
    const char* name;
    /// From a new player to the moment before the grant.
    std::function<void(Player&)> approach;
    /// The taps that make it, and the seconds that it takes.
    std::function<void(Player&)> make;
    bool onBoard = false;  ///< It changes the board, whose snapshot is to change with it.
};

void PrintTo(const Grant& grant, std::ostream* out) {
    *out << grant.name;
}

const Grant kGrants[] = {
    {"LevelBox",
     [](Player& player) {
         GoHome(player, {.level = 20}).Console("SetBoxProgress 4").Tap("HomePageUI.startGameButton");
         AwaitBoard(player).Console("WinLevel").WaitFor("GameWinUI");
     },
     [](Player& player) { player.WaitFor("ChapRewardUI"); }},
    {"PassLane", [](Player& player) { OpenPass(GoHome(player, {.level = 27}).Console("PassStage 0")); },
     [](Player& player) { player.Tap("PassMainView.passItems[0].leftCollect").Wait(kSettle); }},
    {"PassSpecialReward",
     [](Player& player) {
         GoHome(player, {.level = 27}).Console("PassStage 0").Console("PassStage 450");
         BuyPass(OpenPass(player));
         OpenPass(player.Tap("PassMainView.close"));
     },
     [](Player& player) { player.Tap("PassMainView.specialRewardItem.collectBtn").Wait(kSettle); }},
    {"GoldenRushTier",
     [](Player& player) {
         GoHome(player, {.level = 40}).Console("AddEventProgress 99");
         player.Tap("HomePageUI.goldenRushEntry").Wait(1);
     },
     [](Player& player) { player.Tap("ActivityGoldenRushRewardView.rewardItems[0].claim").Wait(kSettle); }},
    {"ShopBooster",
     [](Player& player) { GoHome(player, {.coins = 300}).Open("ShopView").Tap("ShopView.moreBtn"); },
     [](Player& player) { player.Tap("ShopView.bombBtn").Wait(kSettle); }},
    {"ShopOffer", [](Player& player) { GoHome(player).Open("ShopView").Tap("ShopView.moreBtn"); },
     [](Player& player) { player.Tap("ShopView.pack1Btn").Wait(kSettle); }},
    {"DayLogin",
     [](Player& player) { GoHome(player).Tap("HomePageUI.dailyEntry").WaitFor("DayLoginView").Wait(1); },
     [](Player& player) { player.Tap("DayLoginView.dateItems[0].itemBg").Wait(kSettle); }},
    {"CoinGift", [](Player& player) { GoHome(player, {.level = 11}).PopUp("InitCoinView").Wait(1); },
     [](Player& player) { player.Tap("InitCoinView.getCoinBtn").Wait(kSettle); }},
    {"RewardedVideo", [](Player& player) { GoHome(player).Open("WatchRvView").Wait(1); },
     [](Player& player) { WatchVideo(player.Tap("WatchRvView.watchRvButton")); }},
    {"WeeklyTask",
     [](Player& player) {
         GiveTasks(player, {{{501, 4001, 2, "Use Bomb 2 times"}, 0}}).Tap("HomePageUI.taskEntry").Wait(1);
     },
     [](Player& player) { player.Tap("TaskView.taskItems[0].collectBtn").Wait(kSettle); }},
    {"DoubledReward",
     [](Player& player) {
         GoHome(player, {.level = 30}).Open("DayLoginView").Tap("DayLoginView.dateItems[0]");
         player.WaitFor("ChapRewardUI").Wait(2);
     },
     [](Player& player) { WatchVideo(player.Tap("ChapRewardUI.doubleGetButton")); }},
    {"BombBought", NoBombsLeft,
     [](Player& player) {
         player.Tap(MiddleOf(player, "GameViewUI.bombItemAddBtn"));
         AwaitBoard(player.Wait(kItemLock));
     },
     true},
    {"Shuffle", [](Player& player) { StartLevel(player, {.level = 30}); },
     [](Player& player) { UseItem(player, "GameViewUI.shuffleButton"); }, true},
    {"Hint", [](Player& player) { StartLevel(player, {.level = 30}); },
     [](Player& player) { player.Tap("GameViewUI.hintButton").Wait(kSettle); }, true},
    {"Flashlight", [](Player& player) { StartLevel(player, {.level = 30}); },
     [](Player& player) { player.Tap("GameViewUI.flashLightButton").Wait(kSettle); }, true},
    {"NoMovesShuffle", [](Player& player) { StartLevel(player, {.level = 30}).Open("NoMovesView").Wait(1); },
     [](Player& player) { UseItem(player, "NoMovesView.shuffleBtn"); }, true},
};

/// What a grant may change, as the restarted game has it.
std::string Goods(Player& player) {
    const State state = player.State();
    const engine::Value& record = state.json["record"];
    return fmt::format(
        "level {}, coins {}, items {}/{}/{}/{}, box {}, videos {}, tasks {}, claims {}, board {}",
        state.level, state.coins, state.items.bomb, state.items.hint, state.items.shuffle, state.items.light,
        record["boxWins"].AsInt(), record["rvWatched"].AsInt(), record["tasks"].ToJson(),
        record["claims"].ToJson(), state.json["saved"].ToJson());
}

/// Makes the grant with `failing` steps of the file layer failing from step `first` on, kills the game
/// and gives what the restarted game has. `steps` is set to the steps that the grant took.
std::string Crash(const Grant& grant, int failing, int first, int* steps = nullptr) {
    Player player;
    grant.approach(player);
    player.Send(fmt::format("disk {} {}", first, failing));
    grant.make(player);
    if (steps) *steps = player.Send("disk")["steps"].AsInt();
    return Goods(player.Kill().Restart());
}

class Grants : public testing::TestWithParam<Grant> {};

TEST_P(Grants, AreWholeOrUndoneWhicheverStepTheDiskFailsAtBeforeACrash) {
    const Grant& grant = GetParam();
    std::string before;
    {
        Player player;
        grant.approach(player);
        before = Goods(player.Kill().Restart());
    }
    int steps = 0;
    const std::string after = Crash(grant, kFullDisk, kNeverReached, &steps);
    ASSERT_NE(after, before);
    ASSERT_GT(steps, 0);
    // An item used on the board is saved with what it did there.
    if (grant.onBoard) {
        EXPECT_NE(after.substr(after.find("board ")), before.substr(before.find("board ")));
    }
    for (const int failing : {1, kFullDisk}) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(fmt::format("{} failing from step {} of {}", failing, step, steps));
            EXPECT_THAT(Crash(grant, failing, step), testing::AnyOf(before, after));
        }
    }
}

// The bomb's pairs leave over several seconds; a game killed at any moment of them, in the background or not,
// has the bomb's coins and its pairs both or neither.
TEST(ABomb, IsPaidForTogetherWithItsPairsWheneverTheGameIsKilled) {
    for (const bool paused : {false, true}) {
        for (const float seconds : {0.05f, 0.2f, 1.0f, 2.0f, 4.0f, 6.0f}) {
            SCOPED_TRACE(fmt::format("killed {} s after the tap{}", seconds, paused ? ", paused" : ""));
            Player player;
            const State before = NoBombsLeft(player).State();
            player.Tap(MiddleOf(player, "GameViewUI.bombItemAddBtn")).Wait(seconds);
            if (paused) player.Pause();
            if (!paused && seconds == 2.0f) player.Shot("bomb_under_way");
            const State after = player.Kill().Restart().State();
            const int tilesBefore = before.json["saved"]["tiles"].AsInt();
            const int tilesAfter = after.json["saved"]["tiles"].AsInt();
            std::printf("killed %.2f s after the tap%s: coins %d -> %d, saved tiles %d -> %d\n", seconds,
                        paused ? ", paused first" : "", before.coins, after.coins, tilesBefore, tilesAfter);
            if (after.coins == before.coins) {
                EXPECT_EQ(after.json["saved"].ToJson(), before.json["saved"].ToJson());
            } else {
                EXPECT_EQ(after.coins, before.coins - 300);
                EXPECT_EQ(tilesAfter, tilesBefore - 10);
                EXPECT_EQ(after.items.bomb, 0);
            }
            // The fuse burns for a second, and the five pairs leave within the next four.
            if (seconds <= 1.0f) {
                EXPECT_EQ(after.coins, before.coins);
            } else if (seconds >= 6.0f) {
                EXPECT_NE(after.coins, before.coins);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Grants, testing::ValuesIn(kGrants),
                         [](const testing::TestParamInfo<Grant>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
