// The rules of the live features, each across its roll-over and across restarts, and their tables.

#include <set>

#include "framework/i18n/I18N.h"
#include "game/TileKinds.h"
#include "player/DayLoginManager.h"
#include "player/PlayerFixture.h"
#include "support/StartScene.h"

namespace TileGame::Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TaskManager& Tasks() {
    return TaskManager::Instance();
}

PassManager& Pass() {
    return PassManager::Instance();
}

ActivityManager& Rush() {
    return ActivityManager::Instance();
}

class WeeklyTasks : public PlayerFixture {
protected:
    /// Draws one task of each type, with its type as its id.
    static void Draw(std::initializer_list<int> types, int target) {
        CorvaneTable::Table tables;
        int slot = 0;
        for (const int type : types)
            tables.WeeklytaskById.Put({type, type, ++slot, {target}, 0, "", {4}, {10}, 1});
        // Weight 0 keeps this row out of the draw even though it is alone in its slot, so looking
        // up id 1 must give nullptr.
        tables.WeeklytaskById.Put({1, 5001, ++slot, {target}, 0, "never drawn", {4}, {10}, 0});
        UseTables(tables);
        Tasks().GenerateTasks();
    }

    // Keeps the order of the ids passed in. The lookup is dereferenced unchecked, so every id must
    // belong to a drawn task.
    static std::vector<int> Progress(std::initializer_list<int> ids) {
        std::vector<int> counts;
        for (const int id : ids) counts.push_back(Tasks().GetTaskById(id)->completedNum);
        return counts;
    }

    // An empty task list also sums to 0, so a total of 0 shows that no progress is left, not that
    // tasks exist.
    static int TotalProgress() {
        int total = 0;
        for (const TaskSt& task : Tasks().AdjustTasks()) total += task.completedNum;
        return total;
    }
};

// Nothing is drawn at level 29. The same call at level 30 fills the seven slots, and later calls
// keep those tasks until the week turns.
TEST_F(WeeklyTasks, StartAtLevel30AndRollOverOnMondayInARunningGame) {
    Start("2025-03-29 23:00:00", 29);
    Tasks().InitNewTasks();
    EXPECT_THAT(Tasks().AdjustTasks(), IsEmpty());
    Player().SetCurLevel(30);
    Tasks().InitNewTasks();
    EXPECT_EQ(Tasks().AdjustTasks().size(), 7u);
    // From Saturday 23:00 to Monday 00:00 the wall clock moves 25 hours, but one is skipped, so 24
    // real hours remain. A timer built on wall-clock differences would show 1d 01h.
    EXPECT_EQ(Tasks().GetTaskTimer(), "1d 00h");  // The clocks go forward that night.

    Tasks().CheckLoginComplete(1);
    SetClock("2025-03-30 23:59:59");
    Tasks().InitNewTasks();
    EXPECT_EQ(TotalProgress(), 1);
    // One second separates the last moment of Sunday from the new week, which pins the roll-over
    // to Monday 00:00:00 exactly.
    Clock::Advance(1);
    Tasks().InitNewTasks();
    EXPECT_EQ(TotalProgress(), 0);
}

TEST_F(WeeklyTasks, OutliveRestartsAndAQuitOnTheLoadingPageUntilTheWeekEnds) {
    // Level 40 rather than 30, because the golden rush does not run below it and its count of 6 is
    // checked as well.
    Launch(kMonday, 40, [] {
        Tasks().CheckLoginComplete(1);
        Rush().UpdateGoldenRushCollectNum(6);
        SaveAsOnQuit();
    });
    // Loads the record and saves it again without starting the features. The save must write back
    // what was read, or quitting this early would wipe the week's progress.
    support::InOwnProcess([] {
        LoadRecord();
        SaveAsOnQuit();
    });
    Launch("2025-03-30 12:00:00", 0, [] {
        EXPECT_EQ(TotalProgress(), 1);
        EXPECT_EQ(Rush().GetGoldenRushCollectNum(), 6);
    });
    Launch("2025-03-31 00:00:00", 0, [] { EXPECT_EQ(TotalProgress(), 0); });
}

TEST_F(WeeklyTasks, EachReportCountsForTheOpenTasksThatAcceptIt) {
    Start(kMonday, 30);
    support::LoadIdleStartScene();
    Draw({3002, 3003, 3004, 3005, 3006, 3007}, 1000);
    // The count doubles before each report, giving 2, 4, 8, 16 and 32. Any sum of these names its
    // parts, so each total shows exactly which reports a task accepted.
    int count = 1;
    for (const ClearType type :
         {ClearType::Char, ClearType::Bamboo, ClearType::Dot, ClearType::Wind, ClearType::Flower}) {
        Tasks().CheckClearTileComplete(type, count *= 2);
    }
    // 48 is 16 + 32, so 3002 takes winds and flowers. 62 is the sum of all five, so 3006 takes any
    // tile, while 3007 takes none of them. The target of 1000 keeps the tasks open throughout.
    EXPECT_THAT(Progress({3002, 3003, 3004, 3005, 3006, 3007}), ElementsAre(48, 2, 4, 8, 62, 0));

    Draw({4001, 4002, 4003, 4004, 4005}, 1000);
    count = 1;
    for (const ItemType item : {ItemType::Bomb, ItemType::Hint, ItemType::Shuffle, ItemType::Light}) {
        Tasks().CheckItemUseComplete(item, count *= 2);
    }
    // Reports are 2, 4, 8 and 16 here. 4004 accepts any item and reaches 30, and the other four
    // each follow a single item.
    EXPECT_THAT(Progress({4001, 4002, 4003, 4004, 4005}), ElementsAre(2, 4, 8, 30, 16));

    Draw({1001, 2001, 5001}, 3);
    Tasks().CheckDailyChallengeComplete(1);
    for (int i = 0; i < 3; ++i) Tasks().CheckPassLevelComplete(2);
    // With a target of 3, task 5001 goes from 0 to 2 to 4 and is then complete, so the third
    // report is ignored. The overshoot is kept rather than cut to 3.
    EXPECT_THAT(Progress({1001, 2001, 5001}), ElementsAre(1, 0, 4));
    EXPECT_EQ(Tasks().GetTaskById(1), nullptr);
}

// The first process ends without SaveAsOnQuit, so whatever the second one finds must have been
// saved while the game was running.
TEST_F(WeeklyTasks, ARewardIsCollectedOnceEvenAcrossACrash) {
    Launch(kMonday, 30, [] {
        support::LoadIdleStartScene();
        Draw({5001, 2001, 1001, 3003}, 1);
        Tasks().CheckLoginComplete(1);
        Tasks().CheckDailyChallengeComplete(1);
        // Indexes follow the order of the draw here: 0 is the unfinished 5001, 1 is the finished
        // 2001. The others lie outside the four tasks and must be refused without a crash.
        for (const int index : {-1, 0, 4, 6, 7}) EXPECT_FALSE(Tasks().CollectReward(index, {})) << index;
        EXPECT_TRUE(Tasks().CollectReward(1, {}));
        EXPECT_FALSE(Tasks().CollectReward(1, {}));
    });
    Start();
    EXPECT_EQ(Player().Coins(), 10);
    std::vector<int> order;
    for (const TaskSt& task : Tasks().AdjustTasks()) order.push_back(task.taskId);
    // AdjustTasks puts the finished task with its reward still waiting first, then the open ones,
    // and the collected one last.
    EXPECT_THAT(order, ElementsAre(1001, 3003, 5001, 2001));
    EXPECT_FALSE(Tasks().CollectReward(3, {}));
    EXPECT_TRUE(Tasks().HasUnCollectReward());
    // The saved task outlives the row it was drawn from. Draw gave 1001 a reward, so an empty list
    // here means that the row is no longer found, which must yield empty results instead of a
    // failure.
    EXPECT_EQ(Tasks().GetTaskName(1001), "");
    EXPECT_THAT(Tasks().GetTaskReward(1001), IsEmpty());
}

class MonthlyPass : public PlayerFixture {
protected:
    // Gives rows 0 to 30 the same step, so stage thresholds can be worked out by hand. Row 1031
    // carries the step of the special reward that repeats after the last stage.
    static void UseSteps(int step, int specialStep) {
        CorvaneTable::Table tables;
        for (int id = 0; id <= 30; ++id) tables.PassById.Put({id, step});
        tables.PassById.Put({1031, specialStep, 50, 0, 1, 0, 2, 1});
        tables.PassById.Put({1000, 0, 50, 0, 1});
        UseTables(tables);
        // Init has to follow UseTables, so that the pass is set up with the new rows in place.
        Pass().Init();
    }

    // Leaves a mark in each piece of state that the month's end must clear. The score is accepted
    // only from level 27 and before the pass has ended, so callers must arrange both first.
    static void PlayAMonth() {
        Player().SetHasUnlockPass(true);
        Player().SetHasShowPassWelcome(true);
        Player().SetHasGotPassSpecialRewardNum(1);
        Pass().UpdatePassScore(500);
        Pass().SetFreeCollected(0);
        Pass().SetPayCollected(0);
    }

    static void ExpectAFreshMonth() {
        // None of these values should be negative, so one sum covers all three: a single leftover
        // makes it differ from 0.
        EXPECT_EQ(Player().CurPassScore() + Pass().CurPassStage() + Player().HasGotPassSpecialRewardNum(), 0);
        EXPECT_FALSE(Pass().HasUnlockPass() || Player().HasShowPassWelcome() || Pass().IsPassEnd());
        EXPECT_FALSE(Pass().IsFreeCollected(0) || Pass().IsPayCollected(0));
    }
};

TEST_F(MonthlyPass, TheScoreClimbsTheStagesAndThenEarnsSpecialRewards) {
    Start(kMonday, 27);
    UseSteps(100, 400);
    // Row 0 has a step too, so stage n is reached at 100 * (n + 1): stage 1 at 200 and stage 30 at
    // 3100. The pairs sit on either side of such edges.
    const std::pair<int, int> kStages[] = {{0, 0}, {199, 0}, {200, 1}, {3099, 29}, {3100, 30}};
    for (const auto& [score, stage] : kStages) {
        Player().SetCurPassScore(score);
        EXPECT_EQ(Pass().ComputeCurrentProgress(), stage) << score;
    }
    Pass().ResetLast();
    Listen({NotiName::UPDATE_UNCOLLECT_PASS_NUM, NotiName::UPDATE_PASS_STAGE_PROGRESS});
    Pass().UpdatePassScore(150);
    Pass().UpdatePassScore(75);
    for (int i = 0; i < 2; ++i) Pass().SetFreeCollected(1);
    // The list is exact, so collecting stage 1 a second time must not announce itself again.
    EXPECT_THAT(mHeard, ElementsAre("update.pass.stage.progress", "update.uncollect.pass.num",
                                    "update.pass.stage.progress", "update.uncollect.pass.num"));
    // The score restarts from 0 after ResetLast, so 150 + 75 = 225: stage 1 took 200 and 25 of the
    // next 100 are done.
    EXPECT_EQ(Pass().GetStageProgressText(), "25/100");
    EXPECT_EQ(Pass().GetStageProgressPercent(), 0.25f);
    // Stages 0 and 1 are reached and the free reward of stage 1 is collected, which leaves one.
    // The paid row does not count while the pass is locked.
    EXPECT_EQ(Pass().GetUnCollectedPassNum(), 1);

    Pass().MaxScore();
    Pass().UpdatePassScore(900);
    Player().SetHasUnlockPass(true);
    Player().SetHasGotPassSpecialRewardNum(1);
    EXPECT_EQ(Pass().GetStageProgressWhenReachMax(), std::pair(std::string("100/400"), 0.25f));
    // 900 points beyond the last stage make two special rewards of 400 with 100 left over. One of
    // the two is already taken, so 1 remains, next to 30 free rewards (31 less the collected one)
    // and 31 paid ones.
    EXPECT_EQ(Pass().GetUnCollectedPassNum(), 30 + 31 + 1);
}

TEST_F(MonthlyPass, LevelGatesRowsAndStepsOfZero) {
    Start(kMonday, 24);
    Player().SetHasUnlockPass(true);
    EXPECT_FALSE(Pass().IsRightIndexUnlock(0));
    Player().SetCurLevel(25);
    EXPECT_TRUE(Pass().IsRightIndexUnlock(0));
    // The paid row opens at level 25, yet points are still dropped at 26. The other tests use
    // level 27, where they count.
    Player().SetCurLevel(26);
    Pass().UpdatePassScore(10);
    EXPECT_EQ(Player().CurPassScore(), 0);

    // Sets the score directly, past the level gate, so that the zero steps below meet a score
    // above 0. Each ratio must then come out as 0 instead of dividing by zero.
    Player().SetCurPassScore(10);
    UseSteps(0, 0);
    EXPECT_EQ(Pass().GetStageProgressPercent(), 0.0f);
    EXPECT_EQ(Pass().GetStageProgressWhenReachMax().second, 0.0f);
    EXPECT_EQ(Pass().ComputePassSpecialRewardNum(), 0);

    using enum ItemType;
    EXPECT_EQ(Pass().BuildPassItemInfo(1031), (PassItemInfo{Box, 0, {{Hint, 2}, {Bomb, 1}, {Coin, 50}}}));
    // Row 1000 holds 50 coins as well as a bomb, but is shown as the bomb alone. Row 1031, with
    // its last column set, becomes a box that lists its contents and leaves out zero counts.
    EXPECT_EQ(Pass().BuildPassItemInfo(1000), (PassItemInfo{Bomb, 1}));
    EXPECT_EQ(Pass().BuildPassItemInfo(0), PassItemInfo());
    // An existing row without items gives an empty info, as for id 0, whereas an id without a row
    // gives no info at all.
    EXPECT_FALSE(Pass().BuildPassItemInfo(1001));
}

TEST_F(MonthlyPass, EndsAtEightOnTheLastDayAndStartsAfreshInARunningGame) {
    Start("2025-12-29 14:30:00", 27);
    // The pass ends on the 31st at 20:00, which is 2 days and 5.5 hours away; the timer drops the
    // half hour.
    EXPECT_EQ(Pass().GetPassTimer(), "2d 05h");
    SetClock("2025-12-31 19:59:00");
    EXPECT_EQ(Pass().GetPassTimer(), "00:01");
    PlayAMonth();
    SetClock("2025-12-31 20:00:00");
    // 20:00:00 itself already counts as ended, so this point is refused and the score stays at
    // 500.
    Pass().UpdatePassScore(1);
    EXPECT_EQ(Player().CurPassScore(), 500);
    SetClock("2025-12-31 23:30:00");
    // The old score stands between 20:00 and midnight while the timer rests at zero instead of
    // going negative. The fresh month starts only with the new date.
    EXPECT_EQ(Pass().GetPassTimer(), "00:00");
    SetClock("2026-01-01 00:00:00");
    Pass().CheckPassValid();
    ExpectAFreshMonth();
}

TEST_F(MonthlyPass, OutlivesRestartsAndAClockSetBackUntilTheMonthEnds) {
    Launch(kMonday, 27, PlayAMonth);
    // The second time lies in February, before the pass began. The March pass must survive it, and
    // the 31 days show that the length comes from the saved month, not from the clock.
    for (const char* time : {"2025-03-31 23:59:59", "2025-02-10 12:00:00"}) {
        Launch(time, 0, [] {
            EXPECT_GT(Pass().CurPassStage(), 0);
            EXPECT_TRUE(Pass().IsPayCollected(0));
            EXPECT_EQ(Pass().GetCurrentMonthDays(), 31);
        });
    }
    Launch("2025-04-01 00:00:00", 0, ExpectAFreshMonth);
}

class GoldenRush : public PlayerFixture {
protected:
    static constexpr const char* kName = "golden_rush";
    // For a cycle that starts on kMonday; the clocks go forward in between.
    static constexpr const char* kLastSecond = "2025-03-29 10:00:00";
    // The gap is counted in elapsed time. Seven times 24 hours after Monday 10:00 reads 11:00
    // because of the skipped hour, and the next cycle needs one second more.
    static constexpr const char* kGapOver = "2025-03-31 11:00:01";
};

TEST_F(GoldenRush, RunsEndsAndComesBackInARunningGame) {
    Start(kMonday, 39);
    EXPECT_FALSE(Rush().ProcessActivityData());
    Player().SetCurLevel(40);
    EXPECT_TRUE(Rush().ProcessActivityData());
    EXPECT_EQ(Rush().GetActivityEndTimer(kName), "5d 00h");
    Rush().UpdateGoldenRushCollectNum(30);
    Rush().SetGoldenRushCollectState(0);
    // 30 points reach the tiers at 15 and 30, and the first is claimed, which leaves one.
    EXPECT_EQ(Rush().GetCanCollectGoldenRushNum(), 1);

    SetClock(kLastSecond);
    EXPECT_TRUE(Rush().IsActivityActive(kName));
    EXPECT_FALSE(Rush().CheckGoldenRushEnd());
    Clock::Advance(1);
    // The end stays pending until it is handled. Meanwhile the event no longer counts as in
    // progress, and once handled it is not reported again.
    EXPECT_TRUE(Rush().NeedHandleActivityEnd(kName));
    EXPECT_EQ(Rush().GetFirstInProgressActivityName(), "");
    Rush().HandleAcitityEnd(kName);
    EXPECT_FALSE(Rush().CheckGoldenRushEnd());
    EXPECT_EQ(Rush().GetGoldenRushCollectNum(), 0);
    EXPECT_LE(Rush().GetCanCollectGoldenRushNum(), 0);
    EXPECT_EQ(Rush().GetActivityEndTimer(kName), "00:00");

    Player().SetContinousNotGenGoldenCount(2);
    // Stops on the last second of the gap, where a new cycle must still be refused.
    Clock::Simulate(At(kGapOver) - 1);
    EXPECT_FALSE(Rush().ProcessActivityData());
    Clock::Advance(1);
    EXPECT_TRUE(Rush().ProcessActivityData());
    EXPECT_TRUE(Rush().IsActivityActive(kName));
    EXPECT_FALSE(Rush().GetGoldenRushCollectState(0));
    // The new cycle clears the counter set to 2 during the gap, along with the collected number
    // and the claims.
    EXPECT_EQ(Rush().GetGoldenRushCollectNum() + Player().ContinousNotGenGoldenCount(), 0);
}

TEST_F(GoldenRush, AClaimOutlivesACrashAndTheCycleRollsOverAcrossARestart) {
    Launch(kMonday, 40, [] {
        Rush().UpdateGoldenRushCollectNum(200);
        // States are indexed from 0, so 4 is the fifth tier, the one at 200. With all five reached
        // and this one claimed, four remain. No quit save follows, so the claim itself must reach
        // the record.
        Rush().SetGoldenRushCollectState(4);
    });
    Launch(kLastSecond, 0, [] {
        EXPECT_TRUE(Rush().IsReachGoldenCrushMaxTarget());
        EXPECT_TRUE(Rush().GetGoldenRushCollectState(4));
        EXPECT_EQ(Rush().GetCanCollectGoldenRushNum(), 4);
    });
    Launch(kGapOver, 0, [] {
        EXPECT_TRUE(Rush().IsActivityActive(kName));
        EXPECT_EQ(Rush().GetGoldenRushCollectNum(), 0);
        EXPECT_FALSE(Rush().GetGoldenRushCollectState(4));
    });
}

TEST_F(GoldenRush, BoardsCountSeparatelyAndCanBeResetAfterTheEnd) {
    Start(kMonday, 40);
    // Two rounds show that the setters add to a count instead of replacing it: 2 + 2 gives 4. The
    // empty date belongs to no board and must stay at 0.
    for (int pair = 0; pair < 2; ++pair) {
        Rush().SetNormalGoldenRushTempCollectNum(2);
        for (const char* date : {"20250301", "20250302", ""})
            Rush().SetChallengeGoldenRushTempCollectNum(date, 1);
    }
    EXPECT_EQ(Rush().GetNormalGoldenRushTempCollectNum(), 4);
    EXPECT_EQ(Rush().GetChallengeGoldenRushTempCollectNum(""), 0);

    Rush().HandleAcitityEnd(kName);
    Rush().ResetNormalGoldenRushTempCollectNum();
    Rush().ResetChallengeGoldenRushTempCollectNum("20250301");
    // After the end a reset still works but an addition is ignored, so this board stays at 2. The
    // new cycle does not clear it either.
    Rush().SetChallengeGoldenRushTempCollectNum("20250302", 1);
    SetClock(kGapOver);
    Rush().ProcessActivityData();
    EXPECT_EQ(Rush().GetNormalGoldenRushTempCollectNum(), 0);
    EXPECT_EQ(Rush().GetChallengeGoldenRushTempCollectNum("20250301"), 0);
    EXPECT_EQ(Rush().GetChallengeGoldenRushTempCollectNum("20250302"), 2);
}

using Progression = PlayerFixture;

TEST_F(Progression, TheLoginRewardIsDueAgainAfterMidnightWithOrWithoutARestart) {
    const auto due = [] { return DayLoginManager::Instance().CheckDayLogin(); };
    Launch("2025-03-24 23:59:00", 0, [&] {
        EXPECT_TRUE(due());
        Player().SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp());
        // This lands exactly on midnight, which still belongs to the old day. The reward falls due
        // one second later, and the two launches below find the same edge from the saved time.
        Clock::Advance(60);
        EXPECT_FALSE(due());
        Clock::Advance(1);
        EXPECT_TRUE(due());
    });
    Launch("2025-03-25 00:00:00", 0, [&] { EXPECT_FALSE(due()); });
    Launch("2025-03-25 00:00:01", 0, [&] { EXPECT_TRUE(due()); });
}

TEST_F(Progression, DailyChallengesKeepTheirFirstStartAndCountByMonth) {
    using TimeTool::Date;
    Launch(kMonday, 0, [] {
        CalendarChallengeManager& calendar = CalendarChallengeManager::Instance();
        for (const Date& date :
             {Date{2023, 11, 15}, {2023, 12, 31}, {2024, 2, 1}, {2024, 2, 29}, {2025, 3, 24}}) {
            calendar.SetHasEnterDate(date);
            calendar.AddCalendarChallenge(144);
            // Entering the same day again returns the first record, so its 144 tiles stand and the
            // 72 are ignored.
            EXPECT_EQ(calendar.AddCalendarChallenge(72).tileCount, 144);
            calendar.HandleCalendarChallengeWin();
        }
        calendar.SetHasEnterDate(Date{2025, 1, 1});
        // The win comes before the challenge is added, so the day gets a record but must not count
        // as completed.
        calendar.HandleCalendarChallengeWin();
        calendar.AddCalendarChallenge(144);
    });
    Start();
    const CalendarChallengeManager& calendar = CalendarChallengeManager::Instance();
    EXPECT_TRUE(calendar.TodayIsCompleted());
    EXPECT_NE(calendar.GetCalendarChallengeStruct("20250101"), nullptr);
    // Months come newest first, each keyed by its first day. The win of November 2023 is left out,
    // and the leap day counts towards February 2024.
    EXPECT_THAT(calendar.GetAllCompletedNumDict(),
                ElementsAre(std::pair(Date{2025, 3, 1}, 1), std::pair(Date{2024, 2, 1}, 2),
                            std::pair(Date{2023, 12, 1}, 1)));
}

TEST_F(Progression, AThemeUnlocksWhenItsLevelIsWon) {
    CorvaneTable::Table tables;
    for (const int level : {1, 20, 50, 100}) tables.ThemeconfigById.Put({level, "", level});
    UseTables(tables);
    LoadRecord();
    Player().SetCurLevel(30);
    ThemeUnlocker& themes = ThemeUnlocker::Instance();
    themes.Init();
    // At level 30, 29 levels are won. The last theme opened at 20 and the next opens at 50, so 29
    // - 20 = 9 of 30 are done.
    EXPECT_EQ(themes.GetCurrentProgressInWinLevel(), std::pair(9, 30));

    // A theme opens once its level is won, so level 20 still shows index 0 and level 21 shows
    // index 1.
    const std::pair<int, int> kIndexes[] = {{1, 0}, {20, 0}, {21, 1}, {100, 2}, {101, 3}};
    for (const auto& [level, index] : kIndexes) {
        Player().SetCurLevel(level);
        EXPECT_EQ(themes.ComputeCurrentBgIndex(), index) << level;
    }
    // Computing the index does not move the stored unlock index, so progress is still measured
    // from 20 to 50 and is capped at 30.
    EXPECT_EQ(themes.GetCurrentProgressInWinLevel(), std::pair(30, 30));
    // Index 9 is beyond the four themes and falls back to the last one, which unlocks at 100.
    EXPECT_EQ(themes.GetUnlockBgDisplayWordsNum(9), 100);
    themes.SetCurUnlockIndex(3);
    EXPECT_EQ(themes.GetNextThemeUnlockLevel(), INT32_MAX);
}

using AuthoredTables = PlayerFixture;

// Types and counts are parallel lists, so their lengths must match. Each holds one to five
// entries, with types from 1 to 5 and counts above zero.
void ExpectSoundRewards(const std::vector<int>& itemTypes, const std::vector<int>& counts) {
    using namespace testing;
    EXPECT_THAT(itemTypes, AllOf(SizeIs(AllOf(Ge(1u), Le(5u), counts.size())), Each(AllOf(Ge(1), Le(5)))));
    EXPECT_THAT(counts, Each(Gt(0)));
}

TEST_F(AuthoredTables, EveryPassRowHasARewardThatTheWindowCanShow) {
    Start();
    // 31 free rows (0 to 30), 31 paid rows (1000 to 1030) and the special row 1031 make 63.
    EXPECT_EQ(TableManager::GetPass()->size(), 63u);
    for (const Tab_Pass& row : *TableManager::GetPass()) {
        SCOPED_TRACE(row.Id);
        EXPECT_TRUE((row.Id >= 0 && row.Id <= 30) || (row.Id >= 1000 && row.Id <= 1031));
        EXPECT_EQ(row.NeedScore > 0, (row.Id >= 1 && row.Id <= 30) || row.Id == 1031);
        const int kinds =
            (row.Coin > 0) + (row.Light > 0) + (row.Bomb > 0) + (row.Shuffle > 0) + (row.Hint > 0);
        const ItemType type = Pass().BuildPassItemInfo(row.Id)->itemType;
        // A box must hold at least two kinds of item and a pack exactly two. Any other type stands
        // for a single kind, so a second one would go unseen.
        EXPECT_TRUE(type == ItemType::Box ? kinds >= 2 : kinds == (type == ItemType::Pack ? 2 : 1));
    }
    EXPECT_THAT(Pass().BuildPassItemInfo(1031)->containsItems, Not(IsEmpty()));
}

TEST_F(AuthoredTables, EveryTaskTypeIsOfferedWithANameAndRewards) {
    Start();
    std::set<int> types;
    std::multiset<int> slots;
    for (const Tab_Weeklytask& row : *TableManager::GetWeeklytask()) {
        SCOPED_TRACE(row.Id);
        // Rows of weight 0 are never drawn, so a type found only on such rows would be missing
        // from the set.
        if (row.Weight > 0) types.insert(row.TaskType);
        slots.insert(row.ParameteDef);
        ExpectSoundRewards(row.RewardId, row.RewardCount);
        // The name must show the formatted target, and a leftover % or _ would betray an unfilled
        // placeholder or a raw key.
        EXPECT_THAT(Tasks().GetTaskName(row.Id), testing::AllOf(HasSubstr(I18N::FormatN0(row.NeedNum.at(0))),
                                                                Not(HasSubstr("%")), Not(HasSubstr("_"))));
    }
    EXPECT_THAT(types,
                ElementsAre(1001, 2001, 3002, 3003, 3004, 3005, 3006, 4001, 4002, 4003, 4004, 4005, 5001));
    for (int slot = 1; slot <= 7; ++slot) EXPECT_GE(slots.count(slot), 3u) << slot;
    EXPECT_EQ(Tasks().GetTaskName(502), "Use Hint 3 times");
}

TEST_F(AuthoredTables, TiersAndThemesAreInOrder) {
    Start();
    std::vector<std::pair<int, int>> tiers;
    for (const Tab_Goldenrush& tier : *TableManager::GetGoldenrush()) {
        tiers.emplace_back(tier.Id, tier.NeedNum);
        ExpectSoundRewards(tier.RewardId, tier.RewardCount);
    }
    EXPECT_THAT(tiers, ElementsAre(std::pair(1, 15), std::pair(2, 30), std::pair(3, 50), std::pair(4, 100),
                                   std::pair(5, 200)));
    // A cycle must end before the next may begin, or the end window would never be due.
    int rushes = 0;
    for (const Tab_Activity& event : *TableManager::GetActivity()) {
        if (event.Name != "golden_rush") continue;
        ++rushes;
        EXPECT_GT(event.Period, 0);
        EXPECT_LT(event.Period, event.Gap);
    }
    EXPECT_EQ(rushes, 1);

    int index = 0;
    // Starting at -1 lets the first theme unlock at level 0. Later levels must rise strictly, or
    // two themes would open at once.
    int level = -1;
    for (const Tab_Themeconfig& theme : *TableManager::GetThemeconfig()) {
        EXPECT_EQ(theme.Id, index++);
        EXPECT_GT(theme.UnLockLevel, level);
        level = theme.UnLockLevel;
        EXPECT_NE(TableManager::GetI18nByID(theme.ThemeName), nullptr) << theme.ThemeName;
    }
    // After the loop these hold the number of themes and the level of the last one.
    EXPECT_EQ(std::pair(index, level), std::pair(38, 6000));
}

}  // namespace
}  // namespace TileGame::Scripts
