/*
 * Settles a won board inside a single `Exchange::Claim`: what is owed comes first, then the win is
 * counted, the snapshot emptied, and the points paid last. Both ways of settling fill a WonBoard
 * with values read before the changes, for the win screens to start from. A normal level also
 * moves the player on and fills the level box.
 */
#include "game/play/WonBoard.h"

#include <algorithm>

#include "game/play/WinPoints.h"
#include "game/snapshot/SaveManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/Exchange.h"
#include "player/PassManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

constexpr int kShortBoxSteps = 5;
constexpr int kLongBoxSteps = 10;
constexpr int kLongBoxLevel = 32;

/// The points last: the pass only counts them from its level on.
void Pay(WonBoard& win, int earnPoints) {
    PassManager& pass = PassManager::Instance();
    // The old points, bar and badge are read ahead of the two updates below, which can move them.
    win.pointsBefore = Player().Points();
    win.earnPoints = earnPoints;
    win.passFillBefore = pass.StageBarFill();
    win.passBadgeBefore = pass.GetUnCollectedPassNum();
    Player().SetPoints(win.pointsBefore + earnPoints);
    pass.UpdatePassScore(earnPoints);
}

/// What is counted during play is written on pause and quit only, so it goes with the win.
void SaveCounts() {
    TaskManager::Instance().SaveTasks();
    ActivityManager::Instance().SaveActivitys();
}

}  // namespace

WonBoard WonBoard::SettleLevel(int score, const Action& owed) {
    WonBoard win{.level = Player().CurLevel()};
    Exchange::Claim([&] {
        if (owed) owed();
        TaskManager& tasks = TaskManager::Instance();
        // New tasks are drawn up before the win is counted, so that it counts towards them.
        if (tasks.CheckTaskUnlock()) tasks.InitNewTasks();
        GameLogManager::Instance().SendWinLevelLog();
        tasks.CheckPassLevelComplete(1);

        ActivityManager& activities = ActivityManager::Instance();
        // Taken before the reset, since the count goes on to the golden rush and to the win
        // screen.
        win.goldenTiles = activities.GetNormalGoldenRushTempCollectNum();
        if (win.goldenTiles > 0) {
            activities.ResetNormalGoldenRushTempCollectNum();
            activities.UpdateGoldenRushCollectNum(win.goldenTiles);
        }
        // Only the snapshot in memory is emptied; `false` leaves out a file write of its own.
        SaveManager::Instance().ClearGame(false);

        const int earnPoints = WinPoints::ForLevel(win.level, score);
        Player().SetCurLevel(win.level + 1);

        // A bar that was begun before the long bar's level stays short.
        const int level = Player().CurLevel();
        const int saved = Player().BoxOpenCount();
        // A bar cannot hold more wins than there were since the long bar's level. With the level
        // now at 34, up to 2 saved wins give 10 steps, while 4 must come from an older bar and
        // keep 5.
        win.boxSteps =
            level >= kLongBoxLevel && saved <= level - kLongBoxLevel ? kLongBoxSteps : kShortBoxSteps;
        // A saved 7 on a short bar is taken as 5, and a bar that is full already stays full.
        win.boxWinsBefore = std::clamp(saved, 0, win.boxSteps);
        win.boxWins = std::min(win.boxWinsBefore + 1, win.boxSteps);
        Player().SetBoxOpenCount(win.boxWins);

        Pay(win, earnPoints);
        SaveCounts();
    });
    return win;
}

WonBoard WonBoard::SettleChallenge(int score, const Action& owed) {
    // The level stays where it is, and the box fields keep their defaults.
    WonBoard win{.level = Player().CurLevel()};
    Exchange::Claim([&] {
        if (owed) owed();
        CalendarChallengeManager& calendar = CalendarChallengeManager::Instance();
        calendar.HandleCalendarChallengeWin();
        GameLogManager::Instance().SendWinLevelLog();
        TaskManager::Instance().CheckDailyChallengeComplete(1);
        TaskManager::Instance().CheckPassLevelComplete(1);

        ActivityManager& activities = ActivityManager::Instance();
        const std::string date = calendar.EnterDateKey();
        win.goldenTiles = activities.GetChallengeGoldenRushTempCollectNum(date);
        if (win.goldenTiles > 0) {
            activities.ResetChallengeGoldenRushTempCollectNum(date);
            activities.UpdateGoldenRushCollectNum(win.goldenTiles);
        }
        SaveManager::Instance().ClearChallengeGame(date, false);

        Pay(win, WinPoints::ForChallenge(score));
        SaveCounts();
    });
    return win;
}

}  // namespace TileGame::Scripts
