/// One weekly task and how far the player is with it.
#pragma once

#include "engine/store/Record.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

/// The families of tasks. A task's type id is its family * 1000 plus a sub-type.
enum class TaskType { None = -1, DailyChallenge = 1, Login, ClearTile, UseItem, PassLevel };

struct TaskSt {
    int taskId = 0;  ///< The row of the weekly-task table.
    int taskTypeId = 0;
    int taskCount = 0;     ///< The target.
    int completedNum = 0;  ///< May pass the target.
    bool hasGotRewards = false;
    int diffType = 0;  ///< The slot, from 1 to 7.

    bool IsCompleted() const { return completedNum >= taskCount; }
    bool CanCollect() const { return IsCompleted() && !hasGotRewards; }

    /// Adds progress and tells whether the task is now complete.
    bool UpdateCompletedNum(int collectNum) {
        completedNum += collectNum;
        return IsCompleted();
    }

    void Describe(RecordFields& field) {
        field("taskId", taskId);
        field("completedNum", completedNum);
        field("taskCount", taskCount);
        field("hasGotRewards", hasGotRewards);
        field("taskTypeId", taskTypeId);
        field("diffType", diffType);
    }
};

}  // namespace TileGame::Scripts
