/*
 * Draws the week's tasks into the rows the window already has, and rewrites the countdown about
 * once a second. `OnOpen` lets the task manager prepare its tasks before the list is drawn, and a
 * notification can have it drawn again later. Opening hides the win box, and the close button asks
 * for it back.
 */
#include "screens/home/tasks/TaskView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "player/TaskManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void TaskView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(taskItems));
    fields(FIELD(timerText));
}

void TaskView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_GAME_WIN_BOX);
    TaskManager::Instance().InitNewTasks();
    UpdateTaskList();
    GameLogManager::Instance().SendShowWindowLog("task");
}

void TaskView::UpdateTaskList() {
    timerText->text = TaskManager::Instance().GetTaskTimer();
    const std::vector<TaskSt>& tasks = TaskManager::Instance().AdjustTasks();
    // Stops at the shorter of the two, so rows beyond the last task are left untouched. The index
    // handed over is the one the row later collects by.
    for (int i = 0; i < std::ssize(tasks) && i < std::ssize(taskItems); ++i) {
        taskItems[i]->InitTask(&tasks[i], i);
    }
}

void TaskView::OnUpdate() {
    mTimerTick += Time::Delta();
    if (mTimerTick < 1.0f) return;
    // Starts again from zero and drops the excess, so updates are never less than a second apart.
    mTimerTick = 0.0f;
    timerText->text = TaskManager::Instance().GetTaskTimer();
}

TaskViewMediator::TaskViewMediator(TaskView& view) : WindowMediator(view) {
    On(NotiName::UPDATE_TASK_LIST, [this] { View().UpdateTaskList(); });
    // Sent by a row when its task is started; unlike the close button, this does not ask for the
    // win box.
    On(NotiName::CLOSE_TASK_VIEW, [] { Windows().CloseUIWindow<TaskView>(kAnimated); });
    OnClick(view.close, [this] {
        SendNotification(NotiName::SHOW_GAME_WIN_BOX);
        View().Close();
    });
}

}  // namespace Corvane::UI
