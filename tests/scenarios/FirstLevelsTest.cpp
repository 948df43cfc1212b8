#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

constexpr float kLongestWinSequence = 60.0f;

/// Taps through all that follows a win until the next board is ready. Gives the coins of the level box.
int GoToNextLevel(Player& player) {
    const char* const kWayOn[] = {
        "Ad.close",
        "ChapRewardUI.normalMidGetButton",
        "ChapRewardUI.normalGetButton",
        "RateUsView.closeBtn",
        "InitCoinView.getCoinBtn",
        "PassWelcomeView.close",
        "NoAdsViewUI.closeButton",
        "GameWinUI.nextLevelBtn",
    };
    const int coinsBefore = player.State().coins;
    int boxCoins = 0;
    bool hadGift = false;
    const auto tapOn = [&](const State& state) {
        hadGift |= state.IsOpen("InitCoinView");
        if (state.IsOpen("ChapRewardUI") && !hadGift) boxCoins = state.coins - coinsBefore;
        const auto* control = std::ranges::find_if(kWayOn, [&](const char* id) { return state.CanTap(id); });
        if (control != std::end(kWayOn)) player.ExpectClean().TapNow(*control);
        return state.gameState == "Running" &&
               (state.TopWindow() == "GameViewUI" || state.TopWindow() == "GuideInfoView");
    };
    player.WaitFor("GameWinUI").WaitUntil("the next level", tapOn, kLongestWinSequence);
    return boxCoins;
}

/// Follows the lesson of an item by pressing it; `other` is a control that the lesson must put out of reach.
void TryItem(Player& player, const std::string& button, const std::string& other) {
    const State before = player.State();
    EXPECT_FALSE(before.CanTap(other));
    player.Tap(button).WaitGone("GuideInfoView").Wait(1);
    const State after = AwaitBoard(player).State();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.items.hint + after.items.bomb + after.items.light,
              before.items.hint + before.items.bomb + before.items.light);
}

void ClearLessonFlowers(Player& player) {
    std::vector<State::Tile> flowers;
    const State start = player.State();
    for (const State::Tile& tile : start.tiles) {
        if (tile.kind == 39 || tile.kind == 40) flowers.push_back(tile);
    }
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_FALSE(start.CanTap("GameViewUI.hintButton"));
    EXPECT_EQ(TapOpenPair(player).Wait(1).State().tiles.size(), start.tiles.size()) << "other pairs are held";
    player.Tap(flowers[0].at).Tap(flowers[1].at).WaitGone("GuideInfoView");
}

TEST(FirstLevels, ANewPlayerTapsThroughEveryLessonToLevel26) {
    Player player;
    std::vector<int> lessons;
    std::map<int, int> boxCoins;
    AwaitBoard(player).Shot("first_how_to_play").ExpectClean().Tap("HowToPlayView.close");

    for (int level = 1; level < 26; ++level) {
        SCOPED_TRACE(level);
        const State start =
            player.Wait(0.5f).Shot("first_level_" + std::to_string(level)).ExpectClean().State();
        ASSERT_EQ(start.level, level);
        EXPECT_TRUE(start.Shows("Level " + std::to_string(level)));
        if (start.IsOpen("GuideInfoView")) lessons.push_back(level);

        if (level == 4) TryItem(player, "GameViewUI.hintButton", "GameViewUI.pauseButton");
        if (level == 10) TryItem(player, "GameViewUI.bombButton", "GameViewUI.hintButton");
        if (level == 12) TryItem(player, "GameViewUI.flashLightButton", "GameViewUI.bombButton");
        if (level == 16) ClearLessonFlowers(player);
        // The bomb picks its pairs by chance, and may leave a board that only a shuffle can save.
        if (level == 10) RestartFromPause(player);

        if (const int coins = GoToNextLevel(player.Solve())) boxCoins[level + 1] = coins;
    }

    EXPECT_EQ(player.ExpectClean().State().level, 26);
    EXPECT_THAT(lessons, ElementsAre(4, 10, 12, 16));
    EXPECT_EQ(boxCoins[6], 80);
    EXPECT_EQ(boxCoins[11], 50);
}

TEST(FirstLevels, GotItEndsALessonForGoodAndAMissedFlashlightLessonReturns) {
    Player player;
    for (const int level : {4, 10, 24}) {
        SCOPED_TRACE(level);
        StartLevel(player, {.level = level}).Tap("GuideInfoView.gotItBtnBottom");
        EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI"));
        EXPECT_TRUE(player.State().CanTap("GameViewUI.pauseButton"));
        EXPECT_FALSE(StartLevel(player, {.level = level}).State().IsOpen("GuideInfoView"));
    }
    player.ExpectClean();
}

TEST(FirstLevels, ALessonGivesWayToThePauseWindowAndResumesWithItsBoard) {
    Player player;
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
        AwaitBoard(player).Tap("HowToPlayView.close");
        for (const std::string level : {"4", "10", "12", "16"}) {
            AwaitBoard(player.Console("EnterLevel " + level));
            look("lesson" + level);
        }
    }
}

}  // namespace
}  // namespace scenario
