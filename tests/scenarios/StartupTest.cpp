#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Startup, ADialogOpensClosesAndAnswersTheBackKey) {
    Player player;
    player.Wait(3).Open("CommonTipsDialog").Tap("CommonTipsDialog.okBtn").WaitGone("CommonTipsDialog");
    player.Wait(1).Open("CommonTipsDialog").Wait(0.1f).Back().WaitGone("CommonTipsDialog").ExpectClean();
}

// A file of the same name in the data folder takes the place of a packaged bundle.
TEST(Startup, TheLoadingPageExplainsADamagedManifestOrTableFile) {
    for (const std::string bundle : {"manifest", "texts_tablebytes"}) {
        Player player({.language = "de"});
        player.Quit();
        ASSERT_TRUE(engine::Files::Write(player.DataFolder() + "/" + bundle + ".tovra3d", "damaged"));
        const State state = player.Restart().Wait(1).Pause().Resume().Shot("startup_" + bundle).State();
        EXPECT_TRUE(state.windows.empty());
        ASSERT_EQ(state.texts.size(), 1u);
        EXPECT_THAT(state.texts[0].text, HasSubstr("Spieldateien"));
        EXPECT_TRUE(state.texts[0].fits);
        EXPECT_THAT(state.problems, Contains(HasSubstr("The game cannot start")));
    }
}

// Nothing saves a board as it is played, so only the pause can have kept it from the kill.
TEST(Startup, APauseKeepsTheBoardThatAKillWouldLose) {
    for (const bool pause : {true, false}) {
        Player player({.settings = kNoAds});
        StartLevel(player, {.level = 9});
        const State played = TapOpenPair(player).Wait(2).State();
        ASSERT_GT(played.score, 0);
        if (pause) player.Pause();
        const State next = AwaitBoard(player.Kill().Restart().Tap("HomePageUI.startGameButton")).State();
        EXPECT_EQ(next.score, pause ? played.score : 0) << pause;
        EXPECT_EQ(next.tiles.size(), played.tiles.size() + (pause ? 0 : 2)) << pause;
    }
}

}  // namespace
}  // namespace scenario
