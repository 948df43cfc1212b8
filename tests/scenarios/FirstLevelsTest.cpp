/*
 * Plays the early levels through the real windows and checks when a lesson appears, how it ends
 * and whether it fits the screen. A level goes from a board that has settled, through its lesson
 * if it has one, to the solved board and the step to the next level. Progress carries over from
 * level to level within a player, and the order of levels decides which lessons are still owed.
 * Each test starts its own player, and the language test one for each language, so nothing learnt
 * in one run hides a lesson in another.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

TEST(FirstLevels, ANewPlayerTapsThroughEveryLessonToLevel26) {
    Player player;
    std::vector<int> lessons;
    std::map<int, int> boxCoins;
    AwaitBoard(player).Shot("first_how_to_play").ExpectClean().Tap("HowToPlayView.close");

    for (int level = 1; level < 26; ++level) {
        SCOPED_TRACE(level);
        const State start =
            player.Wait(0.5f).Shot("first_level_" + std::to_string(level)).ExpectClean().State();
        // Stops at the first level that is not the expected one, since every later check counts on
        // it.
        ASSERT_EQ(start.level, level);
        EXPECT_TRUE(start.Shows("Level " + std::to_string(level)));
        if (start.IsOpen("GuideInfoView")) lessons.push_back(level);

        // Coins are noted under the level that they lead to: the box opened on the way from 5 to 6
        // is boxCoins[6]. Zero means no box and leaves no entry.
        if (const int coins = GoToNextLevel(FollowLesson(player, level).Solve())) boxCoins[level + 1] = coins;
    }

    EXPECT_EQ(player.ExpectClean().State().level, 26);
    EXPECT_THAT(lessons, ElementsAre(4, 10, 12, 16));
    EXPECT_EQ(boxCoins[6], 80);
    EXPECT_EQ(boxCoins[11], 50);
}

TEST(FirstLevels, GotItEndsALessonForGoodAndAMissedFlashlightLessonReturns) {
    Player player;
    // Going from 10 straight to 24 skips the lessons of 12 and 16. That is why 24 has one here,
    // though a player who passes every level sees none there.
    for (const int level : {4, 10, 24}) {
        SCOPED_TRACE(level);
        StartLevel(player, {.level = level}).Tap("GuideInfoView.gotItBtnBottom");
        EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI"));
        EXPECT_TRUE(player.State().CanTap("GameViewUI.pauseButton"));
        // The level is started anew, so a lesson that had merely been hidden would show again.
        EXPECT_FALSE(StartLevel(player, {.level = level}).State().IsOpen("GuideInfoView"));
    }
    player.ExpectClean();
}

TEST(FirstLevels, ALessonGivesWayToThePauseWindowAndResumesWithItsBoard) {
    Player player;
    // Back, pressed during the lesson, opens the pause window over it, and leaving from there
    // keeps the lesson unfinished.
    StartLevel(player, {.level = 4}).Back().Wait(1);
    EXPECT_FALSE(player.State().CanTap("GameViewUI.hintButton"));
    player.Tap("PauseViewUI.homeButton").Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));

    AwaitBoard(player.Tap("HomePageUI.startGameButton"));
    AwaitBoard(player.Tap("GameViewUI.shuffleButton"));
    EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI"));
    EXPECT_EQ(player.ExpectClean().State().items.shuffle, 3);
}

TEST(FirstLevels, EveryLessonFitsInEveryLanguage) {
    for (const std::string language : {"en", "de", "fr", "ja", "es", "pt"}) {
        Player player({.language = language});
        const auto look = [&](const std::string& name) {
            player.Wait(0.6f).Shot(fmt::format("{}_{}", name, language)).ExpectClean();
        };
        AwaitBoard(player);
        look("how_to_play");
        player.Tap("HowToPlayView.close").Tap("GameViewUI.helpButton").Tap("HelpView.rightArrow");
        look("help");
        player.Tap("HelpView.close").Tap("GameViewUI.pauseButton");
        look("pause");
        player.Tap("PauseViewUI.continueButton").Open("NoMovesView");
        look("no_moves");
        player.Tap("NoMovesView.shuffleBtn").Wait(0.5f);
        look("shuffle");
        // The how-to-play window is up again on the board after the shuffle, and has to go before
        // the lessons are visited.
        AwaitBoard(player).Tap("HowToPlayView.close");
        for (const std::string level : {"4", "10", "12", "16"}) {
            AwaitBoard(player.Console("EnterLevel " + level));
            look("lesson" + level);
        }
    }
}

}  // namespace
}  // namespace scenario
