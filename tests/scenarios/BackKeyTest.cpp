// One press of the back key: the topmost window that takes it is the only one to act.

#include <gmock/gmock.h>

#include <functional>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAreArray;

/// A board with no lesson on it.
Player& PlainBoard(Player& player) {
    return StartLevel(player, {.level = 30});
}

struct Case {
    const char* over;
    std::function<Player&(Player&)> reach;  ///< Ends with that window at rest on top.
    std::vector<std::string> windows;       ///< What is open after the press.
    const char* gameState;
};

TEST(BackKey, OnePressActsOnceOnTheTopmostWindowThatTakesIt) {
    const Case cases[] = {
        {"the how-to-play card",
         [](Player& p) -> Player& { return AwaitBoard(p).WaitFor("HowToPlayView"); },
         {"GameViewUI"},
         "Running"},
        {"the help",
         [](Player& p) -> Player& { return PlainBoard(p).Tap("GameViewUI.helpButton"); },
         {"GameViewUI"},
         "Running"},
        {"the rate-us prompt",
         [](Player& p) -> Player& { return PlainBoard(p).Open("RateUsView"); },
         {"GameViewUI"},
         "Running"},
        {"the coin gift",
         [](Player& p) -> Player& { return PlainBoard(p).Open("InitCoinView"); },
         {"GameViewUI", "InitCoinView"},
         "Running"},
        {"the pass's offer",
         [](Player& p) -> Player& {
             return GoHome(p, {.level = 27}).Tap("HomePageUI.passEntryBtn").Tap("PassMainView.activateBtn");
         },
         {"PassMainView"},
         "None"},
        {"the seven-day login",
         [](Player& p) -> Player& { return GoHome(p).Tap("HomePageUI.dailyEntry"); },
         {"HomePageUI", "DayLoginView"},
         "None"},
        {"the exit dialog",
         [](Player& p) -> Player& { return GoHome(p).Back(); },
         {"HomePageUI", "ExitGameView"},
         "None"},
        {"a won board",
         [](Player& p) -> Player& { return PlainBoard(p).Solve().WaitFor("GameWinBannerView"); },
         {"GameViewUI", "GameWinBannerView"},
         "Win"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.over);
        Player player;
        const State state = test.reach(player).Wait(1).Back().Wait(0.5f).ExpectClean().State();
        EXPECT_THAT(state.windows, ElementsAreArray(test.windows));
        EXPECT_EQ(state.gameState, test.gameState);
    }
}

}  // namespace
}  // namespace scenario
