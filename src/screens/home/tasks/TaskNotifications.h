/// The queue of completed tasks, whose banners show one at a time in the order of completion.
#pragma once

#include <queue>

#include "framework/core/Singleton.h"

namespace Corvane::UI {

class TaskNotifications final : public Singleton<TaskNotifications> {
public:
    void EnqueueCompletedTaskId(int taskId);
    /// Shows the oldest queued task, if there is one.
    void TriggerNotification();
    /// Queues the banners until `Release`: a win counts its tasks before its screen is there to show them.
    void Hold() { mHeld = true; }
    void Release();
    /// Forgets the completions still waiting for their banner; the one shown stays.
    void DropQueued() { mCompletedTaskIds = {}; }

private:
    friend Singleton;
    TaskNotifications() = default;

    std::queue<int> mCompletedTaskIds;
    bool mHasNotificationRunning = false;
    bool mHeld = false;
};

}  // namespace Corvane::UI
