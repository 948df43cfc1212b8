// A new player's first five weeks, by taps alone: every level to 60 and every feature on the way, with the
// game quit and started again between sessions.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;

constexpr double kDay = 86'400;
const std::string kName = "ProfileView.nickNameInputField.label";
const std::string kRush = "ActivityGoldenRushRewardView";

/// What the player owns: coins, bombs, hints, shuffles and flashlights.
using Goods = std::array<int, 5>;

Goods GoodsOf(const State& state) {
    return {state.coins, state.items.bomb, state.items.hint, state.items.shuffle, state.items.light};
}

Goods Gained(const State& before, const State& after) {
    Goods gain = GoodsOf(after);
    std::ranges::transform(gain, GoodsOf(before), gain.begin(), std::minus());
    return gain;
}

/// Expects no problem and nothing owned below zero.
State Look(Player& player) {
    State state = player.ExpectClean().State();
    EXPECT_THAT(GoodsOf(state), Each(Ge(0)));
    return state;
}

/// Taps away whatever greets a player who comes back, until the home page is alone.
Player& SettleHome(Player& player) {
    const char* const kGreetings[] = {"Ad.close", "PassWelcomeView.continueBtn",
                                      "ActivityGoldenRushEndView.ok", "ChapRewardUI.normalMidGetButton"};
    return player.WaitUntil("the home page alone", [&](const State& state) {
        const auto* greeting =
            std::ranges::find_if(kGreetings, [&](const char* id) { return state.CanTap(id); });
        if (greeting != std::end(kGreetings)) player.TapNow(*greeting);
        return state.windows == std::vector<std::string>{"HomePageUI"} &&
               state.CanTap("HomePageUI.startGameButton");
    });
}

/// From the board to the home page.
Player& LeaveBoard(Player& player) {
    return SettleHome(AwaitBoard(player).Tap("GameViewUI.pauseButton").Tap("PauseViewUI.homeButton"));
}

/// Ends the session with the normal quit and starts again so many days later, at rest on the home page once
/// the greeting, if one is expected, has been shown. The level and all that is owned must be as they were.
Player& ComeBack(Player& player, int days, const std::string& greeting = "") {
    const State before = Look(player);
    const State after = player.Clock(days * kDay).Restart().State();
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(GoodsOf(after), GoodsOf(before));
    if (!greeting.empty()) player.WaitFor(greeting);
    return SettleHome(player);
}

/// Plays from the home page or a board up to that level's board, solving each by taps.
Player& PlayTo(Player& player, int level) {
    if (player.State().IsOpen("HomePageUI")) player.Tap("HomePageUI.startGameButton");
    while (AwaitBoard(player).State().level < level) {
        const State start = Look(player);
        GoToNextLevel(FollowLesson(player, start.level).Solve());
        EXPECT_EQ(player.State().level, start.level + 1);
    }
    return player;
}

std::string LoginDay(int day) {
    return fmt::format("DayLoginView.dateItems[{}].itemBg", day - 1);
}

/// Claims the day's login reward, doubled by a video where one is offered; gives what it paid.
Goods ClaimLogin(Player& player, int day, bool watchVideo) {
    const State before = player.Tap("HomePageUI.dailyEntry").WaitFor("DayLoginView").Wait(1).State();
    player.Tap(LoginDay(day)).WaitFor("ChapRewardUI").Wait(2);
    if (watchVideo) {
        player.Tap("ChapRewardUI.doubleGetButton").Wait(6);
        EXPECT_EQ(player.State().ad, "rewarded");
        player.Tap("Ad.close").Wait(1);
    }
    player.Tap(player.State().CanTap("ChapRewardUI.normalGetButton") ? "ChapRewardUI.normalGetButton"
                                                                     : "ChapRewardUI.normalMidGetButton");
    player.WaitGone("ChapRewardUI").Wait(1.8f);
    EXPECT_TRUE(player.IsActive(fmt::format("DayLoginView.dateItems[{}].getChecked", day - 1)));
    const State after = player.Tap("DayLoginView.close").WaitGone("DayLoginView").State();
    return Gained(before, after);
}

/// Buys one of an item in the shop.
Goods BuyInShop(Player& player, const std::string& item) {
    const State before = player.State();
    player.Tap("ShopView." + item + "Btn").Tap("ChapRewardUI.normalMidGetButton").WaitGone("ChapRewardUI");
    return Gained(before, player.State());
}

/// Presses an item on the board and waits for it to be done with.
Goods UseItem(Player& player, const std::string& button) {
    const State before = AwaitBoard(player).State();
    player.Tap("GameViewUI." + button + "Button").Wait(1);
    return Gained(before, AwaitBoard(player.Wait(6)).State());
}

const std::string kCalendar = "CalendarChallengeView";

/// The days of March 2026 that show a drop. The month begins on a Sunday, in the calendar's first cell.
std::vector<int> WateredDays(Player& player) {
    std::vector<int> days;
    for (int day = 1; day <= 31; ++day) {
        if (player.IsActive(fmt::format("{}.dateItemList[{}].waterdrop", kCalendar, day - 1)))
            days.push_back(day);
    }
    return days;
}

/// Wins today's challenge from the home page and returns to the calendar once its flower has been watered.
Player& WinTodaysChallenge(Player& player) {
    player.Tap("HomePageUI.challengeBtn");
    EXPECT_EQ(AwaitBoard(player).State().gameType, "Calendar");
    player.Solve()
        .WaitFor("CalendarChallengGameWin")
        .WaitUntil("the win screen to take taps", [&](const State& state) {
            if (!state.ad.empty()) player.Tap("Ad.close");
            return state.ad.empty() && state.touchLocks == 0;
        });
    return player.Tap("CalendarChallengGameWin.nextLevelBtn").WaitFor(kCalendar).Wait(4);
}

TEST(Life, ANewPlayerTapsToLevel60OverFiveWeeksWithEveryFeature) {
    Player player;  // Wednesday, 4 March 2026.

    // Day 1: the first lessons, the first login reward and the music.
    AwaitBoard(player).Tap("HowToPlayView.close");
    LeaveBoard(PlayTo(player, 13));
    EXPECT_EQ(ClaimLogin(player, 1, false), (Goods{40, 0, 0, 0, 0}));
    player.Tap("HomePageUI.settingButton").Tap("SettingViewUI.musicToggle").Back().WaitGone("SettingViewUI");

    // Day 2: a doubled reward, a name and a theme, which all outlast the restart.
    ComeBack(player, 1).Tap("HomePageUI.settingButton");
    EXPECT_TRUE(player.Node("SettingViewUI.musicToggle")["on"].AsBool());
    player.Back().WaitGone("SettingViewUI");
    EXPECT_EQ(ClaimLogin(player, 2, true), (Goods{200, 0, 0, 0, 0}));
    player.Tap("HomePageUI.profileBtn").Tap("ProfileView.editBtn").Key("backspace", 12).Type("Moss");
    player.Tap("ProfileView.saveBtn").WaitGone("ProfileView");
    LeaveBoard(PlayTo(player, 21));
    player.Tap("HomePageUI.themeBtn").Tap("ThemeView.mThemeItems[1].bg").WaitGone("ThemeView").Wait(1);
    EXPECT_EQ(player.Node("HomePageUI.bgMask")["sprite"].AsString(), "Bg/1");

    // Day 3: the shop's four items, and the first daily challenge.
    ComeBack(player, 1);
    EXPECT_EQ(player.Node("HomePageUI.bgMask")["sprite"].AsString(), "Bg/1");
    EXPECT_EQ(player.Tap("HomePageUI.profileBtn").TextOf(kName), "Moss");
    player.Back().WaitGone("ProfileView");
    EXPECT_EQ(ClaimLogin(player, 3, true), (Goods{100, 0, 0, 0, 0}));
    player.Tap("HomePageUI.barUI.addCoinBtn").WaitFor("ShopView").Tap("ShopView.moreBtn");
    EXPECT_EQ(BuyInShop(player, "bomb"), (Goods{-300, 1, 0, 0, 0}));
    EXPECT_EQ(BuyInShop(player, "hint"), (Goods{-100, 0, 1, 0, 0}));
    EXPECT_EQ(BuyInShop(player, "shuffle"), (Goods{-240, 0, 0, 1, 0}));
    EXPECT_EQ(BuyInShop(player, "light"), (Goods{-50, 0, 0, 0, 1}));
    player.Back().WaitGone("ShopView");
    LeaveBoard(PlayTo(player, 27));
    EXPECT_THAT(WateredDays(WinTodaysChallenge(player)), ElementsAre(6));
    EXPECT_EQ(player.TextOf(kCalendar + ".shelf.curWaterDropNum"), "1");
    EXPECT_TRUE(player.IsActive(kCalendar + ".shelf.pots[0].flower"));
    player.Tap(kCalendar + ".closeBtn").WaitGone(kCalendar);

    // Day 4: the pass's free lane, and a board left half played.
    ComeBack(player, 1);
    EXPECT_EQ(ClaimLogin(player, 4, true), (Goods{0, 0, 0, 0, 4}));
    player.Tap("HomePageUI.passEntryBtn").WaitFor("PassMainView").Wait(1);
    int collected = 0;
    for (int stage = 0; stage <= 30; ++stage) {
        const std::string button = fmt::format("PassMainView.passItems[{}].leftCollect", stage);
        if (!player.IsActive(button)) continue;
        const State before = player.State();
        const Goods gain = Gained(before, player.Tap(button).Wait(1).State());
        EXPECT_GT(std::ranges::max(gain), 0) << stage;
        ++collected;
    }
    EXPECT_GT(collected, 0);
    player.Tap("PassMainView.close").WaitGone("PassMainView");
    const State halfPlayed = ClearPair(PlayTo(player, 34)).State();

    // Day 5: the board comes back; each item is used once from the stock.
    ComeBack(player, 1).Tap("HomePageUI.startGameButton");
    EXPECT_EQ(AwaitBoard(player).State().tiles.size(), halfPlayed.tiles.size());
    EXPECT_EQ(player.State().score, halfPlayed.score);
    EXPECT_EQ(ClaimLogin(LeaveBoard(player), 5, false), (Goods{0, 0, 2, 0, 0}));
    player.Tap("HomePageUI.startGameButton");
    EXPECT_EQ(UseItem(player, "shuffle"), (Goods{0, 0, 0, -1, 0}));
    EXPECT_EQ(UseItem(player, "bomb"), (Goods{0, -1, 0, 0, 0}));
    EXPECT_EQ(UseItem(player, "flashLight"), (Goods{0, 0, 0, 0, -1}));
    EXPECT_EQ(UseItem(player, "hint"), (Goods{0, 0, -1, 0, 0}));
    LeaveBoard(PlayTo(player, 39));

    // Day 6, a Monday: the golden rush begins with level 40.
    ComeBack(player, 1);
    EXPECT_EQ(ClaimLogin(player, 6, false), (Goods{100, 0, 0, 0, 0}));
    LeaveBoard(PlayTo(player, 50));

    // Day 9: the seventh login reward, a tier of the rush and a weekly task.
    ComeBack(player, 3);
    EXPECT_EQ(ClaimLogin(player, 7, false), (Goods{200, 2, 0, 0, 0}));
    LeaveBoard(PlayTo(player, 58));
    player.Tap("HomePageUI.goldenRushEntry").WaitFor(kRush).Wait(1);
    EXPECT_GE(std::stoi(player.TextOf(kRush + ".goldenNumText")), 15);
    const State beforeTier = player.State();
    player.Tap(kRush + ".rewardItems[0].claim").Wait(2);
    EXPECT_GT(std::ranges::max(Gained(beforeTier, player.State())), 0);
    EXPECT_TRUE(player.IsActive(kRush + ".rewardItems[0].collectChecked"));
    player.Tap(kRush + ".close").WaitGone(kRush);
    player.Tap("HomePageUI.taskEntry").WaitFor("TaskView").Wait(1);
    bool claimed = false;
    for (int row = 0; row < 7 && !claimed; ++row) {
        const std::string button = fmt::format("TaskView.taskItems[{}].collectBtn", row);
        if (!player.State().CanTap(button)) continue;
        const State before = player.State();
        EXPECT_GT(std::ranges::max(Gained(before, player.Tap(button).Wait(2).State())), 0);
        claimed = true;
    }
    EXPECT_TRUE(claimed);
    player.Tap("TaskView.close").WaitGone("TaskView");

    // Day 16: the week begins again, and a video in the shop pays 30 coins.
    ComeBack(player, 7);
    EXPECT_EQ(ClaimLogin(player, 1, false), (Goods{40, 0, 0, 0, 0}));
    player.Tap("HomePageUI.barUI.addCoinBtn").WaitFor("ShopView").Tap("ShopView.moreBtn");
    const State beforeVideo = player.State();
    EXPECT_EQ(player.Tap("ShopView.rvBtn").Wait(30).State().ad, "rewarded");
    player.Tap("Ad.close").WaitFor("ChapRewardUI").Tap("ChapRewardUI.normalMidGetButton");
    EXPECT_EQ(player.WaitGone("ChapRewardUI").State().coins, beforeVideo.coins + 30);
    player.Back().WaitGone("ShopView");
    LeaveBoard(PlayTo(player, 60));
    EXPECT_THAT(WateredDays(WinTodaysChallenge(player)), ElementsAre(6, 19));
    EXPECT_EQ(player.TextOf(kCalendar + ".shelf.curWaterDropNum"), "2");
    player.Tap(kCalendar + ".closeBtn").WaitGone(kCalendar);

    // Day 36, in April: a new pass month, and the last levels.
    ComeBack(player, 20, "PassWelcomeView").Tap("HomePageUI.passEntryBtn").WaitFor("PassMainView").Wait(1);
    EXPECT_EQ(player.TextOf("PassMainView.progressText"), "0/25");
    EXPECT_TRUE(player.IsActive("PassMainView.passItems[0].leftCollect"));
    player.Tap("PassMainView.close").WaitGone("PassMainView");
    PlayTo(player, 61);
    const State last = Look(player);
    EXPECT_EQ(last.level, 61);
    EXPECT_EQ(ComeBack(player, 0).TextOf("HomePageUI.levelText"), "Level 61");
}

using Place = std::tuple<int, float, float>;

/// Where the tiles lie, which is all that a board takes from its layout.
std::vector<Place> PlacesOf(const State& state) {
    std::vector<Place> places;
    for (const State::Tile& tile : state.tiles) places.emplace_back(tile.layer, tile.x, tile.y);
    std::ranges::sort(places);
    return places;
}

/// A board that can be played: tiles in distinct places, and every family an even number of them.
void ExpectPlayable(const State& board) {
    const std::vector<Place> places = PlacesOf(board);
    EXPECT_GE(places.size(), 2u);
    EXPECT_EQ(std::ranges::adjacent_find(places), places.end());
    std::map<int, int> families;
    for (const State::Tile& tile : board.tiles) ++families[tile.kind >= 39 ? 39 : std::min(tile.kind, 35)];
    for (const auto& [family, count] : families) EXPECT_EQ(count % 2, 0) << "kind " << family;
    EXPECT_TRUE(FindOpenPair(board));
}

TEST(Life, PastTheLastLevelEachWinReplaysAnEarlierLayoutAndTheBoxFillsOn) {
    Player player;
    GoHome(player, {.level = 5999}).Tap("HomePageUI.startGameButton");
    std::map<int, std::vector<Place>> replayed;
    for (int win = 1; win <= 5; ++win) {
        // The record stops at 6001, which stands for every level after the last.
        const int level = std::min(5998 + win, 6001);
        const bool endless = level > 6000;
        SCOPED_TRACE(win);
        const State board = Look(AwaitBoard(player));
        ASSERT_EQ(board.level, level);
        EXPECT_TRUE(board.Shows(endless ? "Endless" : fmt::format("Level {}", level)));
        ExpectPlayable(board);
        const int layout = board.json["layout"].AsInt();
        if (endless) {
            EXPECT_THAT(layout, testing::AllOf(Ge(101), testing::Le(5899)));
            replayed[layout] = PlacesOf(board);
        } else {
            EXPECT_EQ(layout, level);
        }

        const State won =
            player.Solve()
                .WaitUntil("the next-level button",
                           [](const State& state) { return state.CanTap("GameWinUI.nextLevelBtn"); })
                .State();
        EXPECT_TRUE(won.Shows(fmt::format("{}/10", win)));
        EXPECT_EQ(player.IsActive("GameWinUI.themeProgressNode"), !endless);
        EXPECT_EQ(won.Shows("All themes unlocked"), level == 6000);
        EXPECT_EQ(player.TextOf("GameWinUI.nextLevelText"), level < 6000 ? "Level 6000" : "Endless");
        GoToNextLevel(player);
    }
    EXPECT_EQ(replayed.size(), 3u) << "each endless board draws its layout anew";

    // The same layouts, dealt as their own levels.
    for (const auto& [layout, places] : replayed) {
        EXPECT_EQ(PlacesOf(AwaitBoard(player.Console(fmt::format("EnterLevel {}", layout))).State()), places)
            << layout;
    }
    Look(player);
}

}  // namespace
}  // namespace scenario
