// Input at awkward moments: each case is the short form of something that the monkey ran into.

#include <gtest/gtest.h>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

TEST(Interruptions, TheFlowerLessonCanBeFinishedAfterAPause) {
    Player player;
    StartLevel(player, {.level = 16}).WaitFor("GuideInfoView");
    player.Back().Tap("PauseViewUI.continueButton").Wait(1).Solve().WaitFor("GameWinUI").ExpectClean();
}

TEST(Interruptions, AWinOvertakesThePauseWindowAndItsRestart) {
    for (const bool restarts : {false, true}) {
        Player player;
        StartLevel(player, {.level = 2}).Send("solve 2");
        // The back key does nothing once the last pair is taken, but the pause button still opens the window.
        TapOpenPair(player.Wait(1)).TapNow("GameViewUI.pauseButton").Wait(0.6f);
        ASSERT_EQ(player.State().gameState, "Running");
        if (restarts) player.TapNow("PauseViewUI.regameButton");

        const State won = player.WaitFor("GameWinUI").State();
        EXPECT_EQ(won.gameState, "Win");
        EXPECT_FALSE(won.IsOpen("PauseViewUI"));
    }
}

// Windows that the board's controls open would otherwise wait under the win for the next board, whose lesson
// then covers their close buttons.
TEST(Interruptions, AWinClosesWhatWasOpenedWhileTheLastPairFlew) {
    const struct {
        std::vector<std::string> taps;
        const char* window;
    } cases[] = {
        {{"GameViewUI.barUI.addCoinBtn"}, "ShopView"},
        {{"GameViewUI.barUI.addCoinBtn", "ShopView.close"}, "WatchRvView"},
        {{"GameViewUI.helpButton"}, "HelpView"},
    };
    for (const auto& [taps, window] : cases) {
        Player player({.settings = kNoAds});
        StartLevel(player, {.level = 15}).Send("solve 2");
        TapOpenPair(player.Wait(1));
        for (const std::string& id : taps) player.TapNow(id);
        ASSERT_TRUE(player.State().IsOpen(window)) << window;

        EXPECT_FALSE(player.WaitFor("GameWinUI").State().IsOpen(window)) << window;
        player.Tap("GameWinUI.nextLevelBtn").WaitFor("GuideInfoView");
        EXPECT_EQ(player.State().windows, (std::vector<std::string>{"GameViewUI", "GuideInfoView"}))
            << window;
    }
}

}  // namespace
}  // namespace scenario
