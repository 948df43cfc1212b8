/// The week's tasks, with the time left to finish them.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/tasks/TaskItem.h"

namespace Corvane::UI {

class TaskView final : public UIWindowBase {
public:
    Ref<Button> close;
    std::vector<Ref<TaskItem>> taskItems;
    Ref<Text> timerText;

    void Bind(Fields& fields) override;
    void OnOpen() override;

    void UpdateTaskList();

protected:
    void OnUpdate() override;

private:
    float mTimerTick = 0.0f;  ///< Seconds since the countdown was last written.
};

class TaskViewMediator final : public WindowMediator<TaskView> {
public:
    explicit TaskViewMediator(TaskView& view);
};

}  // namespace Corvane::UI
