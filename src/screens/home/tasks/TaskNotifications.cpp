/*
 * Shows the banners of completed tasks as a chain: each banner gets a callback that starts the
 * next. The running flag stays set until a callback finds the queue empty, so a new completion
 * starts a chain only if none is under way and no hold is on.
 */
#include "screens/home/tasks/TaskNotifications.h"

#include "framework/ui/UIManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void TaskNotifications::EnqueueCompletedTaskId(int taskId) {
    GameLogManager::Instance().SendCompleteTask(taskId);
    mCompletedTaskIds.push(taskId);
    if (!mHasNotificationRunning && !mHeld) TriggerNotification();
}

void TaskNotifications::Release() {
    mHeld = false;
    if (!mHasNotificationRunning) TriggerNotification();
}

void TaskNotifications::TriggerNotification() {
    // With tasks 7 and 9 queued, the first call shows 7, its callback shows 9, and the callback of
    // 9 finds nothing and clears the flag.
    mHasNotificationRunning = !mCompletedTaskIds.empty();
    if (!mHasNotificationRunning) return;
    const int taskId = mCompletedTaskIds.front();
    mCompletedTaskIds.pop();
    Windows().OpenUIWindow(WindowKeys::TaskNotificationBar, kInstant).Refresh({taskId, Action([this] {
                                                                                   TriggerNotification();
                                                                               })});
}

}  // namespace Corvane::UI
