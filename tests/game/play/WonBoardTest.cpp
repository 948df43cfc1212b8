// A won level on a disk that fills at any step of its saves: whole or undone, and counted once.

#include <sys/mman.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/FileFaults.h"
#include "engine/core/Random.h"
#include "engine/store/SaveStore.h"
#include "game/play/WonBoard.h"
#include "player/PlayerFixture.h"

namespace TileGame::Scripts {
namespace {

/// All that a won level changes, in the files that it writes together.
struct Earned {
    int level = 0;
    int points = 0;
    int passScore = 0;
    int boxWins = 0;
    int goldenRush = 0;
    int taskProgress = 0;

    bool operator==(const Earned&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Earned& earned) {
        return out << "level " << earned.level << ", points " << earned.points << ", pass "
                   << earned.passScore << ", box " << earned.boxWins << ", golden " << earned.goldenRush
                   << ", tasks " << earned.taskProgress;
    }

    static Earned Now() {
        int progress = 0;
        for (const TaskSt& task : TaskManager::Instance().WeekTasks()) progress += task.completedNum;
        return {Player().CurLevel(),
                Player().Points(),
                Player().CurPassScore(),
                Player().BoxOpenCount(),
                ActivityManager::Instance().GetGoldenRushCollectNum(),
                progress};
    }
};

/// What the runs of the game, each a process of its own, hand back.
struct Shared {
    Earned before;
    Earned after;
    int steps = 0;
};

Shared& MakeShared() {
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *new (memory) Shared;
}

class WonLevel : public PlayerFixture {
protected:
    static constexpr int kLevel = 45;  // The weekly tasks, the pass and the golden rush all count it.
    static constexpr int kScore = 4000;
    static constexpr int kGoldenTiles = 3;
    static constexpr int kWinsInBox = 2;

    /// One run of the game, which draws the same tasks and points each time, and ends like a crash.
    static void Run(int level, const Action& body) {
        support::InOwnProcess([&] {
            Random::Shared() = Random(1);
            Start(kMonday, level);
            body();
        });
    }

    /// A fresh record at the level, with golden tiles collected on the board, saved as on a quit.
    void Begin() {
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path("")))
            std::filesystem::remove_all(entry.path());
        Run(kLevel, [] {
            Player().SetBoxOpenCount(kWinsInBox);
            ActivityManager::Instance().SetNormalGoldenRushTempCollectNum(kGoldenTiles);
            SaveAsOnQuit();
        });
    }

    static void Win() { WonBoard::SettleLevel(kScore); }
};

TEST_F(WonLevel, AFullDiskAtAnyStepLeavesTheWinWholeOrUndoneAndItCountsOnce) {
    Shared& shared = MakeShared();
    Begin();
    Run(0, [&] {
        shared.before = Earned::Now();
        Win();
        shared.after = Earned::Now();
    });
    const Earned before = shared.before;
    const Earned after = shared.after;
    ASSERT_NE(after.points, before.points);
    ASSERT_EQ(after.passScore - before.passScore, after.points - before.points);
    ASSERT_NE(after.goldenRush, before.goldenRush);
    ASSERT_NE(after.taskProgress, before.taskProgress);
    ASSERT_EQ(after.boxWins, kWinsInBox + 1);

    constexpr int kFull = FileFaults::kUntilDisarmed;
    const std::string folder = mFolder.Path("");
    for (const int failing : {1, kFull}) {
        for (const bool pauseWithRoom : {false, true}) {
            for (int step = 1;; ++step) {
                SCOPED_TRACE(testing::Message() << failing << " failing from step " << step
                                                << (pauseWithRoom ? ", then a pause with room" : ""));
                Begin();
                Run(0, [&] {
                    FileFaults::Arm(folder, step, failing);
                    Win();
                    SaveStore::Wait();
                    shared.steps = FileFaults::Steps();
                    FileFaults::Disarm();
                    if (pauseWithRoom) Application::Instance().SetPaused(true);
                    EXPECT_LE(Problems::All().size(), 1U);
                });
                // Restarted, the game has the whole win or none of it; won again, the board counts once.
                Run(0, [&] {
                    const Earned restarted = Earned::Now();
                    EXPECT_THAT(restarted, testing::AnyOf(before, after));
                    if (pauseWithRoom) {
                        EXPECT_EQ(restarted, after);
                    }
                    if (restarted == before) Win();
                    EXPECT_EQ(Earned::Now(), after);
                });
                if (HasFailure() || shared.steps < step) break;
            }
        }
    }
}

}  // namespace
}  // namespace TileGame::Scripts
