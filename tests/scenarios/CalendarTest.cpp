// The daily-challenge calendar and its flower collection. March 2026 begins on a Sunday.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using engine::Value;
using testing::ElementsAre;
using testing::Pointwise;

// Drives the game through a Player by taps on named nodes and reads back texts, active nodes and
// fill amounts. Past months are prepared by GoHomeWithWins, which writes them into the save file
// between two runs. Id and Cell build the node paths, and the shelf is read by BloomedPots and
// ExpectBars. WinChallenge stops right at the start of the calendar's animation, so each test
// decides by its next Wait whether to look into the animation or past it. The screen is locked
// while boards enter and animations run, hence WaitForTaps before a tap that would otherwise be
// lost.
constexpr int kLevel = 26;  // The challenge is open and no tutorial is due.
constexpr double kDay = 86'400;

/// The first `days` days of a month.
struct Wins {
    int year, month, days;
};

/// Rests on the home page, with those challenges won.
Player& GoHomeWithWins(Player& player, const std::vector<Wins>& history) {
    // The first visit makes a save file to build on. The game must have quit before the file is
    // changed, or the running game could write over it.
    GoHome(player, {.level = kLevel}).Quit();
    Value records = Value::Map();
    for (const Wins& wins : history) {
        for (int day = 1; day <= wins.days; ++day) {
            // Month and day are padded to two digits: 1 March 2026 becomes 20260301. The record
            // repeats its key in dateKey.
            const std::string key = fmt::format("{}{:02}{:02}", wins.year, wins.month, day);
            records.Set(key, Value::FromJson(R"({"tileCount": 100, "isCompleted": true})"))
                .Set("dateKey", key);
        }
    }
    const std::string path = player.DataFolder() + "/SaveFile";
    Value saves = Value::FromJson(engine::Files::Read(path).value());
    // Replaces the challenge records only, and the rest of the save goes back as it was read.
    saves.Set("calendar.dc.save", records);
    EXPECT_TRUE(engine::Files::Write(path, saves.ToJson()));
    return player.Restart().WaitFor("HomePageUI");
}

std::string Id(const std::string& field) {
    return "CalendarChallengeView." + field;
}

// The index counts places in the grid, not days, and the grid starts on a Sunday. In March 2026
// day 4 is at index 3, while in a month that begins on a Thursday day 1 is at index 4.
std::string Cell(int index, const std::string& field) {
    return Id(fmt::format("dateItemList[{}].{}", index, field));
}

std::string Selected(Player& player) {
    return player.TextOf(Id("startDateText"));
}

int BloomedPots(Player& player) {
    int bloomed = 0;
    for (int pot = 0; pot < 4; ++pot) {
        const bool inColor = player.IsActive(Id(fmt::format("shelf.pots[{}].flower", pot)));
        // Each pot shows either the coloured flower or the grey one, so both or neither is an
        // error.
        EXPECT_NE(inColor, player.IsActive(Id(fmt::format("shelf.pots[{}].flowerGrey", pot)))) << pot;
        bloomed += inColor;
    }
    return bloomed;
}

void ExpectBars(Player& player, const std::vector<float>& expected) {
    std::vector<float> fills;
    for (int bar = 0; bar < 3; ++bar) {
        const Value node = player.Node(Id(fmt::format("shelf.waterDropProgress[{}]", bar)));
        // A node without a fill amount is drawn whole and counts as 1.
        fills.push_back(node["fill"].IsNull() ? 1.0f : node["fill"].AsFloat());
    }
    EXPECT_THAT(fills, Pointwise(testing::FloatNear(0.01f), expected));
}

/// Waits until the screen takes taps again, closing the interstitial that may come first.
Player& WaitForTaps(Player& player) {
    player.WaitUntil("taps", [](const State& state) { return state.touchLocks == 0 || !state.ad.empty(); });
    // An ad may open just after the locks are gone, so the state is read once more after 0.2
    // seconds. Closing the ad can take a moment too, which is why the wait is repeated.
    if (!player.Wait(0.2f).State().ad.empty()) player.Tap("Ad.close");
    return player.WaitUntil("taps", [](const State& state) { return state.touchLocks == 0; });
}

/// From a cleared board to the first moment of the calendar's animation.
Player& LeaveWinScreen(Player& player) {
    return WaitForTaps(player.WaitFor("CalendarChallengGameWin")).Tap("CalendarChallengGameWin.nextLevelBtn");
}

Player& WinChallenge(Player& player) {
    return LeaveWinScreen(WaitForTaps(player).Console("WinLevel"));
}

TEST(Calendar, AWinWatersTheFlowerAndTapsStillWork) {
    Player player;
    GoHome(player, {.level = kLevel}).Tap("HomePageUI.challengeBtn");
    // 0.35 seconds in, the drop is still falling. The win is known, but the day, the counter and
    // the pots must still show the state before it.
    LeaveWinScreen(WaitForTaps(player).Solve()).Wait(0.35f).Shot("calendar-drop");
    EXPECT_EQ(player.State().touchLocks, 1);
    EXPECT_FALSE(player.IsActive(Cell(3, "waterdrop")));
    EXPECT_EQ(player.TextOf(Id("shelf.curWaterDropNum")), "0");
    EXPECT_EQ(BloomedPots(player), 0);

    player.Wait(0.35f).Shot("calendar-splash").Wait(1.8f).Shot("calendar-bloom").Wait(1);
    EXPECT_EQ(player.State().touchLocks, 0);
    EXPECT_TRUE(player.IsActive(Cell(3, "waterdrop")));
    EXPECT_EQ(player.TextOf(Id("shelf.curWaterDropNum")), "1");
    EXPECT_EQ(BloomedPots(player), 1);
    // The first bar is full at seven wins, so one win fills a seventh.
    ExpectBars(player, {1.0f / 7, 0, 0});
    // After the win on the 4th the selection goes to the 3rd. After the later win on the 1st it
    // goes to the 2nd.
    EXPECT_EQ(Selected(player), "2026.3.3");

    player.Tap(Cell(3, "bg")).Shot("calendar-won-day");
    EXPECT_FALSE(player.IsActive(Id("startBtn")));
    player.Tap(Cell(0, "bg")).Tap(Id("startBtn"));
    WinChallenge(player).Wait(3);
    EXPECT_TRUE(player.IsActive(Cell(0, "waterdrop")));
    EXPECT_EQ(Selected(player), "2026.3.2");

    // Today's challenge is won, so the button on the home page opens the calendar and not a board,
    // and one step back leads home.
    player.Tap(Id("closeBtn")).Tap("HomePageUI.challengeBtn").Back().Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));
    // Daily wins must not move the player's level.
    EXPECT_EQ(player.State().level, kLevel);
    player.ExpectClean();
}

TEST(Calendar, AWinStartedFromHomeShowsTheDayPlayedRatherThanAnOlderSelection) {
    Player player;
    GoHomeWithWins(player, {{2026, 3, 4}}).Tap("HomePageUI.challengeBtn").Tap(Id("preMonthBtn"));
    // Selects 10 February, then lets a day pass. With 5 March not yet won, the home button starts
    // its board at once, and the calendar has no newer selection than the old one.
    player.Tap(Cell(9, "bg")).Tap(Id("closeBtn")).Clock(kDay).Tap("HomePageUI.challengeBtn");
    WinChallenge(player);
    EXPECT_EQ(player.TextOf(Id("curMonthText")), "Mar 2026");
    EXPECT_TRUE(player.IsActive(Cell(4, "selectedBg")));

    // Leaving in the middle of the animation must not leave the screen locked.
    player.Back().WaitFor("HomePageUI");
    EXPECT_EQ(player.State().touchLocks, 0);
    // Looks again after three seconds, because a step of the interrupted animation could still set
    // a lock late.
    EXPECT_EQ(player.Wait(3).State().touchLocks, 0);
    player.Tap("HomePageUI.challengeBtn");
    // Four earlier wins and the new one: the win counts even though its animation was cut short.
    EXPECT_EQ(player.TextOf(Id("shelf.curWaterDropNum")), "5");
    player.ExpectClean();
}

TEST(Calendar, TheLastWinOfAMonthOpensTheLastFlowerAndOffersToday) {
    Player player;
    GoHomeWithWins(player, {{2026, 2, 27}}).Open("CalendarChallengeView").Tap(Id("preMonthBtn"));
    EXPECT_EQ(BloomedPots(player), 3);
    // Index 27 is 28 February, the one day still to win. The fourth pot needs the whole month, so
    // 27 wins show three.
    WinChallenge(player.Tap(Cell(27, "bg")).Tap(Id("startBtn"))).Wait(3.5f);
    EXPECT_EQ(BloomedPots(player), 4);
    // February has no day left to offer, so the selection leaves it for today.
    EXPECT_EQ(Selected(player), "2026.3.4");
    player.ExpectClean();
}

TEST(Calendar, AnUnfinishedBoardShowsAsARing) {
    Player player;
    GoHome(player, {.level = kLevel}).Tap("HomePageUI.challengeBtn");
    const size_t dealt = WaitForTaps(player).State().tiles.size();
    // The bomb is a quick way to a board that is begun but not finished.
    const size_t left = player.Tap("GameViewUI.bombButton").Wait(6).State().tiles.size();
    ASSERT_LT(left, dealt);
    player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.homeButton").WaitFor("CalendarChallengeView");
    player.Shot("calendar-ring");
    EXPECT_TRUE(player.IsActive(Cell(3, "progressNode")));
    // The ring shows the share cleared: with 100 tiles dealt and 90 left it would be 0.1. The
    // factor 1.0 keeps the division from being done in whole numbers.
    EXPECT_NEAR(player.Node(Cell(3, "progressImage"))["fill"].AsFloat(), 1.0 - 1.0 * left / dealt, 0.01);
    EXPECT_FALSE(player.IsActive(Cell(2, "progressNode")));
    player.ExpectClean();
}

TEST(Calendar, PagesBetweenTheFirstMonthAndThisOneAndNeverSelectsTheFuture) {
    Player player({.now = "2024-02-12T12:00:00"});
    GoHome(player).Open("CalendarChallengeView");
    EXPECT_FALSE(player.IsActive(Id("backMonthBtn")));
    EXPECT_FALSE(player.IsActive(Cell(3, "bg")));  // The month begins on a Thursday.
    // 1 February 2024 is at index 4, so the 29th of this leap year is at 32 and index 33 stays
    // empty.
    EXPECT_EQ(player.TextOf(Cell(32, "curDayNum")), "29");
    EXPECT_FALSE(player.IsActive(Cell(33, "bg")));
    // Index 16 is the 13th, one day ahead of the clock, so the tap changes nothing.
    EXPECT_EQ(Selected(player.Tap(Cell(16, "bg"))), "2024.2.12");

    player.Tap(Id("preMonthBtn")).Tap(Id("preMonthBtn"));
    EXPECT_EQ(player.TextOf(Id("curMonthText")), "Dec 2023");
    EXPECT_FALSE(player.IsActive(Id("preMonthBtn")));

    // In spite of its name, backMonthBtn leads forward, towards the current month. January 2024
    // begins on a Monday, so index 31 is the 31st.
    EXPECT_EQ(Selected(player.Tap(Id("backMonthBtn")).Tap(Cell(31, "bg"))), "2024.1.31");
    EXPECT_EQ(Selected(player.Tap(Id("backMonthBtn"))), "2024.2.12");
    player.ExpectClean();
}

TEST(Calendar, PagingKeepsTheSelectedDayWhereTheNewMonthHasIt) {
    struct Case {
        int januaryDay;
        std::string february;
    };
    Player player({.now = "2026-03-12T12:00:00"});
    GoHome(player).Open("CalendarChallengeView").Tap(Id("preMonthBtn")).Tap(Id("preMonthBtn"));
    // The 31st becomes the 28th, the last day of February. The 20th becomes the 12th, today's day
    // of the month, and the 10th stays.
    for (const Case& test : std::vector<Case>{{31, "2026.2.28"}, {20, "2026.2.12"}, {10, "2026.2.10"}}) {
        player.Tap(Cell(3 + test.januaryDay, "bg"));  // January 2026 begins on a Thursday.
        EXPECT_EQ(Selected(player.Tap(Id("backMonthBtn"))), test.february) << test.januaryDay;
        // Returns to January, since the next tap counts its index in that month's grid.
        player.Tap(Id("preMonthBtn"));
    }
    // Not even the current month's own days lift the selection past today.
    player.Tap(Id("backMonthBtn")).Tap(Cell(27, "bg"));
    // 28 February was selected and March has a 28th as well, but today is the 12th.
    EXPECT_EQ(Selected(player.Tap(Id("backMonthBtn"))), "2026.3.12");
    player.ExpectClean();
}

TEST(Calendar, FollowsTheClockForwardsAndBack) {
    Player player;
    GoHome(player)
        .Open("CalendarChallengeView")
        .Tap(Id("closeBtn"))
        .Clock(kDay)
        .Open("CalendarChallengeView");
    // Index 4 is 5 March, which can be selected only because the calendar took over the new date
    // when it was opened again.
    EXPECT_EQ(Selected(player.Tap(Cell(4, "bg"))), "2026.3.5");

    // The clock goes back while the 5th is selected, so the selected day now lies in the future.
    // The start button must check the date again and not open a board.
    player.Clock(-kDay).Tap(Id("startBtn")).Wait(1);
    EXPECT_EQ(player.State().TopWindow(), "CalendarChallengeView");
    EXPECT_NE(player.State().gameType, "Calendar");
    player.ExpectClean();
}

TEST(Calendar, ShelfAndCollectionAgreeOnEachMonthsFlower) {
    struct Case {
        Wins wins;
        int stage;
        std::vector<float> bars;
    };
    // Flowers open at 1, 7 and 14 wins and with the full month, and the bars fill between these
    // steps. Thirteen wins give 6 of 7 in the second bar. Thirty wins in January give 16 of the 17
    // days from 14 to 31.
    const std::vector<Case> cases = {
        {{2026, 2, 28}, 4, {1, 1, 1}},  {{2026, 1, 30}, 3, {1, 1, 16.0f / 17}},
        {{2025, 12, 14}, 3, {1, 1, 0}}, {{2025, 11, 13}, 2, {1, 6.0f / 7, 0}},
        {{2025, 10, 7}, 2, {1, 0, 0}},  {{2025, 9, 6}, 1, {6.0f / 7, 0, 0}},
    };
    std::vector<Wins> history;
    history.reserve(std::size(cases));
    for (const Case& test : cases) history.push_back(test.wins);
    Player player;
    GoHomeWithWins(player, history).Open("CalendarChallengeView");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.wins.days);
        // Each round pages one month back from March 2026, so the cases must run from newest to
        // oldest without a gap.
        EXPECT_EQ(BloomedPots(player.Tap(Id("preMonthBtn"))), test.stage);
        ExpectBars(player, test.bars);
    }

    player.Tap(Id("collectionBtn")).Wait(1);
    for (size_t place = 0; place < cases.size(); ++place) {
        const std::string flower =
            fmt::format("CalendarCollectionView.itemList[{}].potFlowers[{}]", place / 3, place % 3);
        // The collection runs newest first with three places to a shelf, so case 4 is on shelf 1
        // at place 1. The sprite's name carries month and stage, as in tex_2_4 for a full
        // February.
        EXPECT_EQ(player.Node(flower)["sprite"].AsString(),
                  fmt::format("tex_{}_{}", cases[place].wins.month, cases[place].stage));
    }
    player.ExpectClean();
}

TEST(Collection, GrowsFromEmptyToAShelfPlaceForEveryMonth) {
    Player player({.now = "2031-01-10T12:00:00"});
    GoHome(player).Open("CalendarChallengeView").Tap(Id("collectionBtn")).Wait(1).ExpectClean();
    EXPECT_TRUE(player.IsActive("CalendarCollectionView.noFlag"));
    EXPECT_FALSE(player.IsActive("CalendarCollectionView.scrollView"));
    EXPECT_EQ(player.Back().Wait(1).State().TopWindow(), "CalendarChallengeView");

    // One win is enough to give a month its place. December 2023 and seven full years make 85
    // months.
    std::vector<Wins> history = {{2023, 12, 1}};
    for (int year = 2024; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) history.push_back({year, month, 1});
    }
    GoHomeWithWins(player, history).Open("CalendarChallengeView").Tap(Id("collectionBtn")).Wait(1);
    EXPECT_TRUE(player.State().Shows("Dec 2030"));
    // 84 newer months fill the shelves 0 to 27, so the oldest stands alone on shelf 28 and the
    // place beside it is hidden.
    EXPECT_EQ(player.TextOf("CalendarCollectionView.itemList[28].dateTexts[0]"), "Dec 2023");
    EXPECT_FALSE(player.IsActive("CalendarCollectionView.itemList[28].potGoes[1]"));
    // Shelves go on below the last flower: this one is shown although it holds no month.
    EXPECT_TRUE(player.IsActive("CalendarCollectionView.itemList[30]"));
    player.ExpectClean();
}

}  // namespace
}  // namespace scenario
