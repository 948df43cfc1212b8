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
        TapOpenPair(player.Wait(1)).Back().Wait(0.6f);
        ASSERT_EQ(player.State().gameState, "Running");
        if (restarts) player.TapNow("PauseViewUI.regameButton");

        const State won = player.WaitFor("GameWinUI").State();
        EXPECT_EQ(won.gameState, "Win");
        EXPECT_FALSE(won.IsOpen("PauseViewUI"));
    }
}

}  // namespace
}  // namespace scenario
