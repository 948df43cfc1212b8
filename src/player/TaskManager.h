/// The weekly tasks: from level 30, one task in each of seven slots, drawn anew after every Sunday.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/store/SaveStore.h"
#include "framework/core/Singleton.h"
#include "player/Exchange.h"
#include "player/Rewards.h"
#include "player/TaskSt.h"

namespace engine {
struct Sprite;
}

namespace TileGame::Scripts {

enum class ClearType;

class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr const char* TASK_SAVE_KEY = "task.struct.save.key";
    static constexpr const char* LAST_GEN_TASKS_TIME_KEY = "last.task.gen.time.key";

    /// Loads this week's tasks or draws them; does nothing while the feature is locked.
    void Init() override;
    bool CheckTaskUnlock() const;
    /// Draws a new week when one is due.
    void InitNewTasks();
    void GenerateTasks();
    /// Draws a new week and opens the task window.
    void GMResetTasks();

    /// Puts the list in the window's order (ready to collect, open, collected) and returns it. Reordering
    /// and drawing move the tasks, so keep a task's id rather than a pointer.
    const std::vector<TaskSt>& AdjustTasks();
    /// In the order in which they stand.
    const std::vector<TaskSt>& WeekTasks() const { return mWeekTasks; }
    const TaskSt* GetTaskById(int taskId) const;
    bool HasUnCollectReward() const;
    /// Pays the task at that position of the list, if it is ready, and saves it as collected.
    bool CollectReward(int index, Vec3 worldPos);

    // Empty for an id that the table lacks.
    std::string GetTaskName(int taskId) const;
    std::vector<GeneralReward> GetTaskReward(int taskId) const;
    /// The time left in the week.
    std::string GetTaskTimer() const;

    // Progress reports.
    void CheckDailyChallengeComplete(int completeNum);
    void CheckLoginComplete(int dayNum);
    void CheckClearTileComplete(ClearType clearType, int clearCount);
    void CheckItemUseComplete(ItemType itemType, int useCount);
    void CheckPassLevelComplete(int passLevelNum);

    static TaskType GetTaskType(int taskTypeId);
    static ClearType GetTaskClearType(int taskTypeId);
    static ItemType GetTaskItemType(int taskTypeId);
    /// Tasks have no pictures.
    static std::shared_ptr<Sprite> GetTaskItemImage(const TaskSt& /*task*/) { return nullptr; }

    /// Writes nothing until tasks were loaded or drawn, so that an early quit cannot wipe the file.
    void SaveTasks() const;
    void SaveLastGenTasksTime() const;
    void LoadTasks();
    void LoadLastGenTasksTime();

private:
    friend Singleton;
    TaskManager() = default;
    /// An exchange cut short puts these back.
    void OnSingletonCreate() override {
        Exchange::KeepRecords(*this, mWeekTasks, mHasTasks, mLastGenerateTasksTimestamp);
    }

    static constexpr int64_t kNeverDrawn = -1;

    bool IsNewWeekDue() const;
    void DrawSlot(int slot);
    /// Counts for the open tasks of the family whose type id `accepts` lets through.
    void Advance(TaskType family, int amount, const std::function<bool(int)>& accepts = {});

    std::vector<TaskSt> mWeekTasks;
    bool mHasTasks = false;  ///< Loaded or drawn.
    int64_t mLastGenerateTasksTimestamp = kNeverDrawn;
    SaveSettings mTaskSaveSettings{"/TaskData"};
};

}  // namespace TileGame::Scripts
