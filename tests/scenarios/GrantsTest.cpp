// Everything that takes one thing to give another, with the disk failing at each of its steps in turn, and
// the game killed after: the restarted game has all of it or none of it, and never twice.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/FileFaults.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

/// Far beyond the steps of any grant, so that the disk only counts them.
constexpr int kNeverReached = 1'000'000;
/// A disk that stays full until the crash.
constexpr int kFullDisk = engine::FileFaults::kUntilDisarmed;
constexpr float kSettle = 1.0f;  // Enough for a tap's grant and its popup to have begun.

struct Grant {
    const char* name;
    /// From a new player to the moment before the grant.
    std::function<void(Player&)> approach;
    /// The taps that make it, and the seconds that it takes.
    std::function<void(Player&)> make;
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
};

/// What a grant may change, as the restarted game has it.
std::string Goods(Player& player) {
    const State state = player.State();
    return fmt::format("level {}, coins {}, items {}/{}/{}/{}, box {}, claims {}", state.level, state.coins,
                       state.items.bomb, state.items.hint, state.items.shuffle, state.items.light,
                       state.json["record"]["boxWins"].AsInt(), state.json["record"]["claims"].ToJson());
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
    for (const int failing : {1, kFullDisk}) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(fmt::format("{} failing from step {} of {}", failing, step, steps));
            EXPECT_THAT(Crash(grant, failing, step), testing::AnyOf(before, after));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Grants, testing::ValuesIn(kGrants),
                         [](const testing::TestParamInfo<Grant>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
