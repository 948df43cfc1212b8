/*
 * Plays boards through the play screen's own buttons and checks the items, their prices, the pause
 * window, the daily challenge and the offer made when no moves are left. The helpers bring the
 * player to a known state first: stock used up, a board that does not shuffle by itself, or the
 * shop closed again. Items have to be used with a wait of kItemLock between them, because the
 * screen refuses a second one within a second. Boards are compared through the kinds of their
 * tiles or their number, taken before and after a step.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;

// In seconds, and a little over the one second for which an item locks the others.
constexpr float kItemLock = 1.1f;

// The kinds keep the order of the state's tiles, so two equal lists mean the same kinds in the
// same places of the list, not merely as many of each.
std::vector<int> KindsOf(const State& state) {
    std::vector<int> kinds;
    for (const State::Tile& tile : state.tiles) kinds.push_back(tile.kind);
    return kinds;
}

/// Presses one item and lets it do its work. The hint comes last: while it shows, the others are refused.
void UseEachItem(Player& player, const std::function<void(const std::string&)>& press) {
    for (const std::string item : {"light", "shuffle", "bomb", "tips"}) {
        press(item);
        AwaitBoard(player.Wait(kItemLock));
    }
}

/// Spends the three of each that a new player has. Every restart leaves a hint showing.
void UseUpStock(Player& player) {
    // The names that UseEachItem passes are those in the ids of the price buttons; the item
    // buttons are named differently.
    const std::map<std::string, std::string> buttons = {{"light", "flashLightButton"},
                                                        {"shuffle", "shuffleButton"},
                                                        {"bomb", "bombButton"},
                                                        {"tips", "hintButton"}};
    for (int left = 2; left >= 0; --left) {
        UseEachItem(player, [&](const std::string& item) { player.Tap("GameViewUI." + buttons.at(item)); });
        const State::Items items = player.State().items;
        // A failed ASSERT returns from this helper only, and the test that called it runs on.
        ASSERT_THAT((std::array{items.hint, items.shuffle, items.bomb, items.light}), testing::Each(left));
        RestartFromPause(player);
    }
}

/// A daily challenge: it is hard, and never shuffles by itself.
void StartUnaidedBoard(Player& player) {
    AwaitBoard(GoHome(player, {.level = 25}).Wait(1).Console("GotoChallenge 2026 3 2"));
}

/// The shop may follow a visit without a purchase with the offer of a video.
void LeaveShop(Player& player) {
    player.Tap("ShopView.close").Wait(1);
    if (player.State().IsOpen("WatchRvView")) player.Tap("WatchRvView.closeButton").Wait(1);
}

// The place is looked up once and both taps go to it, since the first may take the button away
// before the second could find it.
void TapTwice(Player& player, const std::string& id) {
    const Point at = MiddleOf(player.Wait(1), id);
    player.Tap(at).Tap(at);
}

TEST(PlayScreen, WithoutStock690CoinsBuyOneOfEachItemAndThenTheShopOpens) {
    Player player;
    UseUpStock(StartLevel(player, {.level = 25, .coins = 690}));
    // Using up the stock must not have touched the coins, or the balances below would start from
    // another sum.
    EXPECT_EQ(player.Shot("play_prices").State().coins, 690);

    std::vector<int> balances;
    // An item is paid for when it has had its effect on the board.
    const auto tapPrice = [&](const std::string& item) {
        player.Tap(MiddleOf(player, "GameViewUI." + item + "ItemAddBtn"));
        balances.push_back(AwaitBoard(player.Wait(kItemLock)).State().coins);
    };
    UseEachItem(player, tapPrice);
    // The differences are the prices in the order of use: 50 for the flashlight, 240 for the
    // shuffle, 300 for the bomb and 100 for the hint, together 690.
    EXPECT_THAT(balances, ElementsAre(640, 400, 100, 0));
    EXPECT_EQ(player.TextOf("GameViewUI.barUI.coinNum"), "0");

    // The restart takes away the hint that the last purchase left showing, which would have the
    // other items refused.
    const std::vector<int> kinds = KindsOf(RestartFromPause(player).State());
    // Every press now finds an empty purse and opens the shop, which has to be closed before the
    // next button can be reached. The balances added here are not looked at again.
    UseEachItem(player, [&](const std::string& item) {
        tapPrice(item);
        LeaveShop(player);
    });
    // An unchanged board shows that neither the shuffle nor the bomb worked without being paid
    // for.
    EXPECT_EQ(KindsOf(player.State()), kinds);
    EXPECT_TRUE(player.ExpectClean().State().CanTap("GameViewUI.flashLightButton"));
}

TEST(PlayScreen, ItemsAreLockedThenFreeThenCounted) {
    struct Row {
        int level;
        std::string marks;  // Hint, shuffle, bomb, flashlight: locked, free or counted.
    };
    // Each item is free on the level that introduces it and counted later: the bomb is free on 10
    // and counted from 11, the flashlight free from 12 to 24. The final step down to level 2
    // checks that marks already shown are taken back.
    const Row rows[] = {{3, "LLLL"},  {4, "FFLL"},  {5, "CCLL"},  {10, "CCFL"}, {11, "CCCL"},
                        {12, "CCCF"}, {13, "CCCF"}, {24, "CCCF"}, {25, "CCCC"}, {2, "LLLL"}};
    Player player;
    AwaitBoard(player).Tap("HowToPlayView.close");
    player.Tap(MiddleOf(player, "GameViewUI.bombLock"));
    EXPECT_EQ(player.State().items.bomb, 3) << "a lock swallows the tap";

    for (const Row& row : rows) {
        AwaitBoard(player.Console("EnterLevel " + std::to_string(row.level)));
        std::string marks;
        for (const std::string item : {"hint", "shuffle", "bomb", "light"}) {
            // The three marks are tested apart from one another, so an item that shows two of
            // them, or none, changes the length of the string and fails the row.
            if (player.IsActive("GameViewUI." + item + "Lock")) marks += 'L';
            if (player.IsActive("GameViewUI." + item + "Infinity")) marks += 'F';
            // The hint's lock and infinity sign are named "hint", but its counter "tips".
            if (player.IsActive("GameViewUI." + (item == "hint" ? "tips" : item) + "ItemNumText"))
                marks += 'C';
        }
        EXPECT_EQ(marks, row.marks) << "level " << row.level;
    }
    EXPECT_TRUE(AwaitBoard(player.Console("EnterLevel 6001")).ExpectClean().State().Shows("Endless"));
}

TEST(PlayScreen, OnItsLessonsLevelTheFlashlightLeavesItsPriceAsItWas) {
    Player player;
    StartLevel(player, {.level = 12});
    EXPECT_TRUE(player.IsActive("GameViewUI.lightInfinity"));
    EXPECT_FALSE(player.IsActive("GameViewUI.lightItemNumText"));
    EXPECT_TRUE(player.IsActive("GameViewUI.lightItemAddBtn")) << "as the window was made";
}

TEST(PlayScreen, ASecondItemWithinASecondIsRefused) {
    Player player;
    StartLevel(player, {.level = 25}).Tap("GameViewUI.shuffleButton").TapNow("GameViewUI.bombButton");
    // Of three quick taps only the first shuffle counts, so one shuffle is gone from the three and
    // no bomb.
    const State::Items items = player.TapNow("GameViewUI.shuffleButton").Wait(kItemLock).State().items;
    EXPECT_EQ(items.shuffle, 2);
    EXPECT_EQ(items.bomb, 3);
}

TEST(PlayScreen, LeavingForTheHomePageKeepsTheBoardEvenIfTheGameThenDies) {
    Player player;
    // A pair is removed first so that the board and score differ from those of a fresh deal, which
    // could otherwise pass for the saved one.
    TapOpenPair(StartLevel(player, {.level = 8})).Wait(2);
    const State left = player.State();
    EXPECT_TRUE(left.Shows("Score\n" + std::to_string(left.score)));
    EXPECT_TRUE(player.IsActive("GameViewUI.tile2"));

    // The kill comes after the home page has opened, so what is resumed can only have been saved
    // on leaving the board.
    player.Back().Tap("PauseViewUI.homeButton").Wait(1).Kill().Restart();
    const State resumed = AwaitBoard(player.Tap("HomePageUI.startGameButton")).ExpectClean().State();
    EXPECT_EQ(KindsOf(resumed), KindsOf(left));
    EXPECT_EQ(resumed.score, left.score);
}

TEST(PlayScreen, TheBackKeyTogglesThePauseWindowButNotOverAWonBoard) {
    Player player;
    // The first press opens the pause window. The last two follow each other without a wait, and
    // the second must not open again what the first is closing.
    StartLevel(player, {.level = 2}).Back().WaitFor("PauseViewUI").Wait(1).Back().Back().Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI"));

    player.Solve();
    // Both windows of a win are tried in the order in which they appear, as the key could bring up
    // the pause window over either.
    for (const char* window : {"GameWinBannerView", "GameWinUI"}) {
        EXPECT_FALSE(player.WaitFor(window).Back().State().IsOpen("PauseViewUI")) << window;
    }
    player.ExpectClean();
}

TEST(PlayScreen, ADailyChallengeShowsItsDateAndLeavesForTheCalendar) {
    Player player;
    AwaitBoard(GoHome(player, {.level = 24}).Wait(1).Console("GotoChallenge 2026 3 2"))
        .Tap("GuideInfoView.gotItBtnBottom");
    EXPECT_TRUE(player.Shot("play_challenge").State().Shows("2026.3.2"));
    // On an ordinary board of level 24 the flashlight is free; in a challenge it is counted, so
    // one of the three is spent.
    EXPECT_EQ(player.Tap("GameViewUI.flashLightButton").Wait(1).State().items.light, 2);
    player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.homeButton").Wait(1).ExpectClean();
    EXPECT_THAT(player.State().windows, ElementsAre("CalendarChallengeView"));
}

TEST(NoMoves, ADeadEndOffersAShuffleThatIsPaidOnce) {
    Player player;
    StartUnaidedBoard(player);
    // Both items are pressed before the offer has opened. The bomb must not be spent on a board
    // without a pair.
    PlayIntoDeadEnd(player).TapNow("GameViewUI.bombButton").TapNow("GameViewUI.hintButton");
    EXPECT_EQ(player.State().items.bomb, 3) << "there was nothing for it to clear";

    const State stuck = player.WaitFor("NoMovesView").Wait(1).ExpectClean().State();
    EXPECT_EQ(stuck.gameState, "Lose");
    EXPECT_THAT(stuck.windows, ElementsAre("GameViewUI", "NoMovesView"));

    TapTwice(player, "NoMovesView.shuffleBtn");
    const State shuffled = AwaitBoard(player).ExpectClean().State();
    // Two taps on the button take one shuffle from the three. The tiles and the score stay as they
    // were, and the new arrangement has an open pair.
    EXPECT_EQ(shuffled.items.shuffle, 2);
    EXPECT_EQ(shuffled.tiles.size(), stuck.tiles.size());
    EXPECT_TRUE(FindOpenPair(shuffled));
    EXPECT_EQ(shuffled.score, stuck.score);
}

TEST(NoMoves, WithoutStockTheShuffleCosts240AndClosingRestarts) {
    Player player;
    StartUnaidedBoard(player);
    const size_t fullBoard = player.State().tiles.size();
    for (int shuffle = 0; shuffle < 3; ++shuffle) AwaitBoard(player.Tap("GameViewUI.shuffleButton"));

    // With 239 coins the player is one short of the price, so the tap leads to the shop, and the
    // offer must still be there after it.
    LeaveShop(PlayIntoDeadEnd(SetCoins(player, 239)).Tap("NoMovesView.shuffleBtn"));
    EXPECT_TRUE(player.Wait(1).Shot("no_moves_price").State().Shows("240"));
    // 480 coins would pay for two shuffles, so a second tap that was charged as well would leave 0
    // and not 240.
    TapTwice(SetCoins(player, 480), "NoMovesView.shuffleBtn");
    EXPECT_EQ(AwaitBoard(player).State().coins, 240);

    PlayIntoDeadEnd(RestartFromPause(player)).Tap("NoMovesView.close");
    const State restarted = AwaitBoard(player).ExpectClean().State();
    // The full number of tiles and a score of 0 tell a restart from a shuffle, which would keep
    // the tiles left and the points.
    EXPECT_EQ(restarted.tiles.size(), fullBoard);
    EXPECT_EQ(restarted.score, 0);
}

TEST(PauseVertBar, QuitsToTheHomePageBehindTheCircle) {
    Player player;
    StartLevel(player, {.level = 3}).Open("PauseVertBar").Wait(1).Shot("pause_bar");
    // The short wait catches the circle partway, while the board's window must still be open
    // behind it.
    player.Tap("PauseVertBar.quitButton").WaitFor("ScreenTransitionCircle").Wait(0.15f).Shot("pause_circle");
    EXPECT_TRUE(player.State().IsOpen("GameViewUI"));

    const State home = player.WaitGone("ScreenTransitionCircle").ExpectClean().State();
    EXPECT_THAT(home.windows, ElementsAre("HomePageUI"));
    // The board must be gone along with its window, leaving no tiles in the state.
    EXPECT_TRUE(home.tiles.empty());
    player.Open("ScreenTransitionUI").WaitGone("ScreenTransitionUI").ExpectClean();
}

}  // namespace
}  // namespace scenario
