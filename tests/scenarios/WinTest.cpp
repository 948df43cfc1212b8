// From the last pair to the next board: the win screens, the level box and the reward popup.

#include <gmock/gmock.h>

#include <algorithm>

#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

constexpr const char* kNextLevel = "GameWinUI.nextLevelBtn";
constexpr const char* kCollect = "ChapRewardUI.normalMidGetButton";

Player& AwaitBoard(Player& player) {
    // An ad may come before the board and would cover it, so it is given half a second to appear
    // and is then closed.
    if (!player.Wait(0.5f).State().ad.empty()) player.Tap("Ad.close");
    // Both conditions are needed: a board can be running while touches are still locked, and taps
    // would then be lost.
    return player.WaitUntil("a running board", [](const State& state) {
        return state.gameState == "Running" && state.touchLocks == 0;
    });
}

Player& StartLevel(Player& player, int level, int winsInBox = 0) {
    // The box is set on the home page, before the board starts, so each test knows how many wins
    // are still missing.
    GoHome(player, {.level = level}).Console("SetBoxProgress " + std::to_string(winsInBox));
    return AwaitBoard(player.Tap("HomePageUI.startGameButton"));
}

/// Returns as the win screen opens.
Player& Win(Player& player) {
    // Waits for the board first, so it can be called straight after a tap on the next-level
    // button.
    return AwaitBoard(player).Console("WinLevel").WaitFor("GameWinUI");
}

Player& AwaitButton(Player& player) {
    // The extra second lets the screen settle after the button has become tappable.
    return player
        .WaitUntil("the next-level button", [](const State& state) { return state.CanTap(kNextLevel); })
        .Wait(1);
}

Player& WatchVideo(Player& player) {
    // Six seconds let the video run far enough to count as watched. Closing it earlier would not
    // test the reward.
    return player.Wait(6).Tap("Ad.close").Wait(1);
}

TEST(Win, AWonLevelPaysPointsAndLeadsToTheNextWithNoLockLeft) {
    Player player;
    // The back key is pressed during the banner, which must ignore it and stay on top.
    StartLevel(player, 3).Solve().WaitFor("GameWinBannerView").Back().Wait(1).Shot("win_banner");
    EXPECT_EQ(player.State().TopWindow(), "GameWinBannerView");

    // Here too the back key must change nothing: the win screen stays, and no lock is left behind.
    AwaitButton(player.WaitFor("GameWinUI")).Back().Wait(2.4f).Shot("win_level");
    const State won = player.State();
    EXPECT_EQ(won.TopWindow(), "GameWinUI");
    EXPECT_EQ(won.touchLocks, 0);
    EXPECT_EQ(player.TextOf("GameWinUI.pointText"), "3");
    // The box was set to 0, so this is the first win of five.
    for (const char* text : {"Level 3 Completed", "1/5", "Level 4"}) EXPECT_TRUE(won.Shows(text)) << text;
    player.ExpectClean();

    // A count left below zero would let taps through to the entering board.
    EXPECT_EQ(player.Tap(kNextLevel).State().touchLocks, 1);
    EXPECT_EQ(AwaitBoard(player).State().level, 4);
}

TEST(Win, TheBoxPays80CoinsAtLevel6And50AtLevel11WithANewThemeBetween) {
    Player player;
    // Four wins are in the box, so winning level 5 fills it. The back key must not close the
    // reward popup.
    Win(StartLevel(player, 5, 4)).WaitFor("ChapRewardUI").Back().Wait(2).Shot("win_box_reward");
    // The coins are paid when the popup opens, before anything is collected, although its own
    // counter still shows 0.
    EXPECT_EQ(player.State().coins, 80);
    EXPECT_EQ(player.TextOf("ChapRewardUI.coinNumText"), "0");
    // The second tap follows at once, and must neither collect again nor leave a lock behind.
    AwaitButton(player.ExpectClean().Tap(kCollect).TapNow(kCollect));
    EXPECT_EQ(player.State().touchLocks, 0);
    EXPECT_EQ(player.TextOf("GameWinUI.barUI.coinNum"), "80");

    // Wins levels 6 and 7. The loop runs twice, starting each time from the win screen before.
    for (int level = 6; level <= 7; ++level) AwaitButton(Win(player.Tap(kNextLevel)));
    EXPECT_TRUE(player.State().Shows("New theme after level 8"));
    // Winning level 8 also asks for a rating, and that window has to be closed to reach the win
    // screen.
    Win(player.Tap(kNextLevel)).Tap("RateUsView.downVoteBtn").WaitGone("RateUsView");
    EXPECT_TRUE(player.IsActive("GameWinUI.themeProgressNode.newBg"));
    EXPECT_TRUE(player.State().Shows("New theme after level 18"));
    // Level 9 is the fourth win since the box was emptied, hence 4/5 below. The mark for a new
    // theme must be gone again.
    AwaitButton(Win(player.Tap(kNextLevel)));
    EXPECT_FALSE(player.IsActive("GameWinUI.themeProgressNode.newBg"));
    EXPECT_TRUE(player.State().Shows("4/5"));

    // Winning level 10 fills the box for the second time.
    Win(player.Tap(kNextLevel)).Wait(5.4f).Shot("win_box_open").Tap(kCollect).WaitFor("InitCoinView");
    const State gift = player.State();
    EXPECT_EQ(gift.level, 11);
    // 80 from the first box and 50 from the second.
    EXPECT_EQ(gift.coins, 130);
    EXPECT_EQ(gift.touchLocks, 0);
    player.ExpectClean();
}

TEST(Win, AFullBoxThatACrashLeftUnpaidOpensAtTheNextWin) {
    Player player;
    // By now the open box is fading, but the reward popup has yet to come.
    Win(StartLevel(player, 20, 4)).Wait(6.0f);
    // Confirms that the kill comes before the payment. If the coins were already there, the test
    // would prove nothing.
    EXPECT_EQ(player.State().coins, 0);
    player.Kill().Restart().Tap("HomePageUI.startGameButton");
    Win(player).WaitFor("ChapRewardUI");
    // Two wins have been made, so 20 has become 22, and the box left over is paid once with 50
    // coins.
    EXPECT_EQ(player.State().level, 22);
    EXPECT_EQ(player.State().coins, 50);
}

TEST(Win, TheBarTakesTenWinsFromLevel32UnlessItWasBegunBefore) {
    Player player;
    // Winning level 31 leads to 32, where a box with no wins yet takes ten.
    Win(StartLevel(player, 31)).Wait(4);
    EXPECT_TRUE(player.State().Shows("1/10"));
    // With two wins already in it, the box keeps its old size of five.
    Win(StartLevel(player, 31, 2)).Wait(4);
    EXPECT_TRUE(player.State().Shows("3/5"));
}

TEST(Win, TheLastLevelUnlocksTheLastThemeAndLeadsToEndlessPlay) {
    Player player;
    // 6000 is the last level, so its button offers endless play instead of a number.
    AwaitButton(Win(StartLevel(player, 6000))).ExpectClean();
    EXPECT_TRUE(player.State().Shows("All themes unlocked"));
    EXPECT_EQ(player.TextOf("GameWinUI.nextLevelText"), "Endless");

    AwaitButton(Win(StartLevel(player, 6001))).Shot("win_endless").ExpectClean();
    EXPECT_FALSE(player.IsActive("GameWinUI.themeProgressNode"));
    // Endless wins do not raise the level: it was 6001 before the win and stays there.
    EXPECT_EQ(player.State().level, 6001);
}

TEST(Win, GoldenTilesAreShownBesideThePointsAndTheEntriesOpenTheirWindows) {
    Player player({.language = "ja", .size = "720x960"});
    StartLevel(player, 45);
    const auto hasGold = [&] { return std::ranges::any_of(player.State().tiles, &State::Tile::golden); };
    // Deals the level again until gold appears, at most ten times. The wait is needed because the
    // gold comes after the board. Without any gold, the check on the win screen below fails.
    for (int deal = 0; deal < 10 && !hasGold(); ++deal) AwaitBoard(player.Console("EnterLevel 45")).Wait(2);
    AwaitButton(player.Solve().WaitFor("GameWinUI")).Shot("win_golden").ExpectClean();
    EXPECT_TRUE(player.IsActive("GameWinUI.goldenRushCollectNum"));
    // The title and the button write the level alike.
    EXPECT_EQ(player.TextOf("GameWinUI.title"), "レベル45 クリア");
    EXPECT_EQ(player.TextOf("GameWinUI.nextLevelText"), "レベル46");

    player.Tap("GameWinUI.activityEntry").WaitFor("ActivityGoldenRushRewardView").Wait(1);
    // Closing the first window brings back the win screen, whose second entry is tapped next.
    player.Back().WaitGone("ActivityGoldenRushRewardView");
    player.Tap("GameWinUI.passEntryBtn").WaitFor("PassMainView").ExpectClean();
}

TEST(Win, ADailyChallengeLeadsToALivingCalendarAndKeepsTheLevel) {
    Player player({.language = "de", .size = "540x1200"});
    AwaitBoard(GoHome(player, {.level = 30}).Console("GotoChallenge 2026 3 4"));
    player.Console("WinLevel").WaitFor("CalendarChallengGameWin").Wait(4.5f);
    // An ad may follow the win and would cover the screen, so it is closed when there is one.
    if (!player.State().ad.empty()) player.Tap("Ad.close").Wait(1);
    EXPECT_EQ(player.Shot("win_challenge").ExpectClean().TextOf("CalendarChallengGameWin.dateText"),
              "2026.3.4");
    EXPECT_EQ(player.State().touchLocks, 0);

    // One window alone is not enough: the calendar counts as usable only once the last lock is
    // gone.
    player.Tap("CalendarChallengGameWin.nextLevelBtn").WaitUntil("touch", [](const State& state) {
        return state.windows.size() == 1 && state.touchLocks == 0;
    });
    EXPECT_THAT(player.State().windows, ElementsAre("CalendarChallengeView"));
    // A challenge is won beside the levels and must not move the player on from 30.
    EXPECT_EQ(player.State().level, 30);
}

TEST(CoinBar, ShowsTheSaleFromLevel30AndOpensNoShopDuringABomb) {
    Player player;
    SetCoins(StartLevel(player, 29), 1234567);
    EXPECT_EQ(player.TextOf("GameViewUI.barUI.coinNum"), "1,234,567");
    EXPECT_FALSE(player.IsActive("GameViewUI.barUI.saleFlag"));

    // The second tap comes at once, while the bomb is still at work, and must not open the shop
    // over it.
    StartLevel(player, 30).Tap("GameViewUI.bombButton").TapNow("GameViewUI.barUI.addCoinBtn");
    EXPECT_TRUE(player.IsActive("GameViewUI.barUI.saleFlag"));
    EXPECT_FALSE(player.State().IsOpen("ShopView"));
    // After eight seconds the bomb is done, and the same button works again.
    player.Wait(8).Tap("GameViewUI.barUI.addCoinBtn").WaitFor("ShopView");
    EXPECT_FALSE(player.IsActive("GameViewUI.barUI.exclamatoryImage"));
}

TEST(RewardPopup, AVideoDoublesTheRewardOnce) {
    Player player;
    GoHome(player, {.level = 30})
        .Open("DayLoginView")
        .Tap("DayLoginView.dateItems[0]")
        .WaitFor("ChapRewardUI");
    // The reward is paid as the popup opens, so the coins held now are the single amount.
    const int once = player.Wait(2).Shot("reward_double").ExpectClean().State().coins;
    ASSERT_GT(once, 0);

    const State doubled = WatchVideo(player.Tap("ChapRewardUI.doubleGetButton")).State();
    EXPECT_EQ(doubled.coins, 2 * once);
    EXPECT_TRUE(doubled.Shows(std::to_string(2 * once)));
    // With the button gone the reward cannot be doubled twice.
    EXPECT_FALSE(doubled.FindControl("ChapRewardUI.doubleGetButton"));
    // Collecting only closes the popup and must not pay again.
    EXPECT_EQ(player.Tap(kCollect).WaitGone("ChapRewardUI").State().coins, 2 * once);
}

TEST(RewardPopup, NoVideoStartsOnceTheCollectionHasBegun) {
    Player player;
    GoHome(player, {.level = 30}).Open("DayLoginView").Tap("DayLoginView.dateItems[0]").Wait(2);
    // The position is noted while the button is still there, since it may not be found once
    // collecting has begun.
    const Point doubleButton = player.State().FindControl("ChapRewardUI.doubleGetButton").value().at;
    // No ad may be open half a second after the tap, so a late video cannot double a reward
    // already being collected.
    EXPECT_EQ(player.Tap("ChapRewardUI.normalGetButton").Tap(doubleButton).Wait(0.5f).State().ad, "");
}

TEST(FreeCoins, AWatchedVideoPays30CoinsAndAMissingOneLeavesTheOfferOpen) {
    Player player;
    GoHome(player).Open("WatchRvView").Wait(1).Shot("free_coins").ExpectClean();
    WatchVideo(player.Tap("WatchRvView.watchRvButton")).Tap(kCollect).WaitGone("ChapRewardUI");
    EXPECT_EQ(player.State().coins, 30);
    EXPECT_FALSE(player.State().IsOpen("WatchRvView"));

    // With both sources set not to fill, there is no video to show after the restart.
    player.NextSetup().settings = "standIns: {max: {fills: false}, mintegral: {fills: false}}";
    player.Restart().Open("WatchRvView").Tap("WatchRvView.watchRvButton").Wait(1);
    // The offer stays open and nothing is paid, so the player can try again later.
    EXPECT_TRUE(player.State().IsOpen("WatchRvView"));
    EXPECT_EQ(player.State().coins, 30);
}

}  // namespace
}  // namespace scenario
