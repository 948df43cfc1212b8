// One press of the back key: the topmost window that takes it is the only one to act.

#include <gmock/gmock.h>

#include <functional>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A daily challenge, which never shuffles by itself, played until no pair is left to take.
Player& DeadEnd(Player& player) {
    AwaitBoard(GoHome(player, {.level = 25}).Wait(1).Console("GotoChallenge 2026 3 2"));
    return PlayIntoDeadEnd(player).WaitFor("NoMovesView");
}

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
        // The no-moves popup leaves the key to the play screen below.
        {"a dead end", DeadEnd, {"GameViewUI", "NoMovesView", "PauseViewUI"}, "Lose"},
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

TEST(BackKey, OnceTheLastPairIsTakenThePauseWindowStaysShut) {
    Player player;
    PlainBoard(player).Send("solve 2");
    const State flying = TapOpenPair(player).Back().Wait(0.1f).State();
    ASSERT_TRUE(flying.tiles.empty());
    EXPECT_THAT(flying.windows, ElementsAre("GameViewUI"));
    const State banner = player.WaitFor("GameWinBannerView").Back().Wait(0.5f).ExpectClean().State();
    EXPECT_THAT(banner.windows, ElementsAre("GameViewUI", "GameWinBannerView"));
}

TEST(BackKey, LeavingADeadEndFromThePauseWindowTakesTheNoMovesPopupAlong) {
    Player player;
    DeadEnd(player).Wait(1).Back().Wait(1).Shot("dead_end_pause").Tap("PauseViewUI.homeButton").Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("CalendarChallengeView"));
    const State next = AwaitBoard(player.Tap("CalendarChallengeView.startBtn")).ExpectClean().State();
    EXPECT_THAT(next.windows, ElementsAre("GameViewUI"));
}

}  // namespace
}  // namespace scenario
