/// One row of the task window: a task's name, progress and reward, and the button to start or collect it.
#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/TaskSt.h"

namespace Corvane::UI {

class TaskItem final : public Component {
public:
    Ref<Button> startBtn;
    Ref<Button> collectBtn;
    Ref<Text> taskNameText;
    Ref<Text> taskProgressText;
    Ref<Image> taskProgressImage;
    Ref<Image> taskBg;
    Ref<SceneObject> completeTipText;  ///< The mark of a collected task.
    Ref<Image> itemImage;
    Ref<Text> itemNum;

    void Bind(Fields& fields) override;

    /// `index` is the task's place in the week's list. A missing task is ignored.
    void InitTask(const TaskSt* task, int index);

protected:
    void Awake() override;

private:
    void UpdateTaskReward();
    void UpdateTaskState();
    void OnStartClicked();
    void OnCollectClicked();

    int mIndex = -1;
    std::optional<TaskSt> mTask;
};

}  // namespace Corvane::UI
