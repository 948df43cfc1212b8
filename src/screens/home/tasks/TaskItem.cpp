/*
 * Fills one row of the task window and answers its two buttons. `InitTask` stores a copy of the
 * task and its index, and the later redraws and clicks work from that copy. Collecting marks the
 * copy and redraws the row, without waiting for the whole list to be drawn again. Starting a task
 * closes the window, and first leads the player on to the task if the home page lies directly
 * below.
 */
#include "screens/home/tasks/TaskItem.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/TaskManager.h"
#include "screens/home/tasks/TaskRewardItem.h"

namespace Corvane::UI {
namespace {

// Both are compared with `taskTypeId`, not with the `taskId` that looks up names and rewards.
constexpr int kDailyChallengeTask = 1001;
constexpr int kDailyRewardTask = 2001;

const char* BackgroundOf(const TaskSt& task) {
    // Tested first, since a collected task that still counts as completed would otherwise get the
    // completed background.
    if (task.hasGotRewards) return "tex_task_collect_item_bg";
    return task.IsCompleted() ? "tex_task_completed_item_bg" : "tex_task_uncompleted_item_bg";
}

/// A banner can open the task window over anything, and a board must not start under another screen.
bool IsOverHomePage() {
    const std::vector<UIWindowBase*> windows = Windows().OpenedWindows();
    const auto homeThenTasks = [](const UIWindowBase* lower, const UIWindowBase* upper) {
        return lower->UIClassName() == WindowKeys::HomePageUI && upper->UIClassName() == WindowKeys::TaskView;
    };
    // Looks at neighbours only, from the bottom window up. Home page then task window gives true,
    // even with a banner on top; home page, another window, then task window gives false.
    return std::adjacent_find(windows.begin(), windows.end(), homeThenTasks) != windows.end();
}

void GoToTask(int taskTypeId) {
    switch (taskTypeId) {
        case kDailyRewardTask: Windows().OpenUIWindow(WindowKeys::DayLoginView, kAnimated); break;
        case kDailyChallengeTask: UIWindowBase::SendNotification(NotiName::HOME_START_CALENDAR_LEVEL); break;
        default: UIWindowBase::SendNotification(NotiName::HOME_START_NORMAL_LEVEL);
    }
}

}  // namespace

void TaskItem::Bind(Fields& fields) {
    fields(FIELD(startBtn));
    fields(FIELD(collectBtn));
    fields(FIELD(taskNameText));
    fields(FIELD(taskProgressText));
    fields(FIELD(taskProgressImage));
    fields(FIELD(taskBg));
    fields(FIELD(completeTipText));
    fields(FIELD(itemImage));
    fields(FIELD(itemNum));
}

void TaskItem::Awake() {
    using CorvaneAPIExtension::OnPointerWithSoundClickAsObservable;
    // Subscribed once here and not in `InitTask`, which runs again for the same row at every list
    // update and would add a second handler each time.
    OnPointerWithSoundClickAsObservable(startBtn.Get()).Subscribe(*this, [this] { OnStartClicked(); });
    OnPointerWithSoundClickAsObservable(collectBtn.Get()).Subscribe(*this, [this] { OnCollectClicked(); });
}

void TaskItem::InitTask(const TaskSt* task, int index) {
    if (!task) return;
    // A copy, because the pointer leads into the task manager's list, which may change while the
    // row is on screen.
    mTask = *task;
    mIndex = index;
    SetActive(true);
    taskNameText->text = TaskManager::Instance().GetTaskName(task->taskId);
    UpdateTaskReward();
    UpdateTaskState();
}

void TaskItem::UpdateTaskReward() {
    ShowFirstTaskReward(mTask->taskId, *itemImage, *itemNum);
}

void TaskItem::UpdateTaskState() {
    const TaskSt& task = *mTask;
    const bool open = !task.hasGotRewards && !task.IsCompleted();
    taskBg->sprite = AssetLoader::LoadSprite(BackgroundOf(task), Res::ATLAS_CALENDAR_CHALLENGE);
    startBtn->SetActive(open);
    collectBtn->SetActive(task.CanCollect());
    completeTipText->SetActive(task.hasGotRewards);
    // An open task at 3 of 5 fills 0.6 of the bar and reads "3/5". Once completed or collected it
    // shows a full bar and "5/5", whatever `completedNum` holds. The cast keeps the fraction in
    // the division.
    taskProgressImage->fillAmount = open ? static_cast<float>(task.completedNum) / task.taskCount : 1.0f;
    taskProgressText->text = TaskProgress(open ? task.completedNum : task.taskCount, task.taskCount);
}

void TaskItem::OnStartClicked() {
    if (!mTask || mTask->IsCompleted() || mTask->hasGotRewards) return;
    // Must come before the close below, because the test looks for the task window among the
    // opened ones. Over any other screen the click only closes the window.
    if (IsOverHomePage()) GoToTask(mTask->taskTypeId);
    UIWindowBase::SendNotification(NotiName::CLOSE_TASK_VIEW);
}

void TaskItem::OnCollectClicked() {
    if (!mTask || !mTask->CanCollect()) return;
    // The manager finds the task by its place in the list, so `mIndex` has to match the order the
    // row was filled from. A refusal leaves the row as it was, ready for another tap.
    if (!TaskManager::Instance().CollectReward(mIndex, collectBtn->transform().Position())) return;
    mTask->hasGotRewards = true;
    UpdateTaskState();
    UIWindowBase::SendNotification(NotiName::UPDATE_TASK_REDTIPS);
}

}  // namespace Corvane::UI
