// Abuse by a seeded monkey. A seed fixes the player, the device and every step; see docs/driver.md.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <span>

#include "scenarios/monkey/Monkey.h"
#include "scenarios/monkey/WayOut.h"
#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

constexpr int kActionsPerSeed = 1000;
// A seed's run ends on a proof, since kActionsPerSeed is a multiple of this. An action count below
// 125 from the environment runs no proof at all.
constexpr int kActionsPerProof = 125;
constexpr int kActionsPerWin = 500;
constexpr size_t kStepsInFailure = 150;

// The lists' lengths share no factor, so that the seeds run through all their combinations.
constexpr int kLevels[] = {1, 40, 15, 24, 5999, 3, 9, 11, 25, 100, 1};  // 1 is a new profile.
constexpr int kCoins[] = {0, 5000};
constexpr Point kWindows[] = {{540, 960}, {540, 1200}, {720, 960}};
constexpr const char* kLanguages[] = {"en", "de", "fr", "ja", "es", "pt", "en"};
constexpr const char* kAdNetworks[] = {
    "",
    "",
    "",
    "standIns: {max: {fills: false}, mintegral: {fills: false}, chartboost: {fills: false}}",
    "standIns: {max: {failsToShow: true}, mintegral: {refusesShow: true}}",
};

// The remainder wraps the seed round the list. Seed 12 takes level 40 (12 % 11 = 1), no coins (12
// % 2 = 0) and "pt" (12 % 7 = 5).
const auto& Turn(const auto& list, int seed) {
    return list[seed % std::size(list)];
}

// A variable that is set but does not begin with a number, even an empty one, makes std::stoi
// throw; only an unset one gives `otherwise`.
int NumberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

void Abuse(Victim& game, int seed, int actions) {
    Monkey monkey(game, Turn(kWindows, seed), seed, Turn(kCoins, seed) == 0);
    for (int action = 1; action <= actions; ++action) {
        monkey.Act();
        // Actions 125, 250 and 375 prove the game playable, and 500 proves it winnable instead.
        // kActionsPerWin has to stay a multiple of kActionsPerProof, or wins are proved only at
        // their common multiples.
        if (action % kActionsPerProof == 0)
            action % kActionsPerWin ? ProvePlayable(game) : ProveWinnable(game);
    }
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, NeitherBreaksNorTrapsTheGame) {
    const int seed = GetParam();
    const int actions = NumberFromEnvironment("TESSALY_MONKEY_ACTIONS", kActionsPerSeed);
    const Point window = Turn(kWindows, seed);
    const Progress start{Turn(kLevels, seed), Turn(kCoins, seed)};
    Player player({.language = Turn(kLanguages, seed),
                   .size = fmt::format("{}x{}", window.x, window.y),
                   .seed = seed,
                   .settings = Turn(kAdNetworks, seed)});
    if (start.level > 1) player.Console(fmt::format("EnterLevel {}", start.level)).Kill().Restart();
    SetCoins(player, start.coins);

    Victim game(player);
    try {
        Abuse(game, seed, actions);
    } catch (const std::exception& failure) {
        const std::span steps = game.Steps();
        const size_t shown = NumberFromEnvironment("TESSALY_MONKEY_STEPS", kStepsInFailure);
        // span::last must not be asked for more than there is, so a run that broke after 40 steps
        // lists 40 and not 150.
        ADD_FAILURE() << fmt::format("{}\nseed {}, the last of {} steps: {}", failure.what(), seed,
                                     steps.size(),
                                     fmt::join(steps.last(std::min(steps.size(), shown)), "; "));
        player.Shot(fmt::format("monkey-{}", seed)).Fail("the game as the monkey left it");
    }
    fmt::print("seed {}: {} actions, {} wins from level {}, windows: {}\n", seed, actions, game.Wins(),
               start.level, fmt::join(game.WindowsSeen(), " "));
}

// The range leaves out its end: a first seed of 10 and the default count give seeds 10 to 13.
auto Seeds() {
    constexpr int kSeedsInShortRun = 4;
    const int first = NumberFromEnvironment("TESSALY_MONKEY_SEED", 0);
    return testing::Range(first, first + NumberFromEnvironment("TESSALY_MONKEY_SEEDS", kSeedsInShortRun));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace scenario
