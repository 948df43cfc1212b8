/*
 * Slides a banner in, holds it, slides it out and then passes on the `Action` it was given. The
 * end of the slide, the back key, a tap and an unknown task id all finish in `StopAnimCloseBar`,
 * which stops the animation and gives the action to `Close`. The slide's callbacks keep
 * `mFullyShown` current for `OnBackPressed`.
 */
#include "screens/home/tasks/TaskNotificationBar.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "player/TaskManager.h"
#include "screens/home/tasks/TaskNotifications.h"
#include "screens/home/tasks/TaskRewardItem.h"

namespace Corvane::UI {
namespace {

// The panel's centre, from the top edge.
constexpr float kHiddenY = 147.0f;
// Positions grow upwards, so a positive value lies above the screen's top edge and a negative one
// below it.
constexpr float kShownY = -137.0f;

constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 3.0f;

}  // namespace

void TaskNotificationBar::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(bg));
    fields(FIELD(rootNode));
    fields(FIELD(rewardIcon));
    fields(FIELD(rewardText));
    fields(FIELD(taskTitleText));
    fields(FIELD(taskProgressText));
}

void TaskNotificationBar::OnRefresh(const UIArgs& args) {
    // Stored before the lookup, so that the early exit for an unknown task still passes it on.
    // Without it the queue would wait forever for this banner to finish.
    mOnFinished = args.Get<Action>(1);
    rootNode->SetAnchoredPosition({0.0f, kHiddenY});
    const TaskSt* task = TaskManager::Instance().GetTaskById(args.Get<int>(0));
    if (!task) return StopAnimCloseBar();

    taskTitleText->text = TaskManager::Instance().GetTaskName(task->taskId);
    taskProgressText->text = TaskProgress(task->taskCount, task->taskCount);
    ShowFirstTaskReward(task->taskId, *rewardIcon, *rewardText);

    // A refresh can reach a banner that is still sliding; the old sequence would otherwise go on
    // and close the new one early.
    mSlide.Kill();
    mFullyShown = false;
    // Lasts 0.5 + 3 + 0.5 = 4 seconds, with `mFullyShown` true for the middle three.
    mSlide = Sequence(*this)
                 .Append(AnchoredMoveYTo(rootNode, kShownY, kSlideSeconds).Ease(Ease::OutCirc))
                 .AppendCallback([this] { mFullyShown = true; })
                 .AppendInterval(kStaySeconds)
                 .AppendCallback([this] { mFullyShown = false; })
                 .Append(AnchoredMoveYTo(rootNode, kHiddenY, kSlideSeconds).Ease(Ease::InBack))
                 .OnComplete([this] { StopAnimCloseBar(); });
}

bool TaskNotificationBar::OnBackPressed() {
    if (!mFullyShown) return false;
    // Has to come before the close, whose action would otherwise fetch the next banner from the
    // queue.
    TaskNotifications::Instance().DropQueued();
    StopAnimCloseBar();
    return true;
}

void TaskNotificationBar::StopAnimCloseBar() {
    mSlide.Kill();
    mFullyShown = false;
    // Empties the member as it hands the action over, so a second call cannot run the same action
    // again.
    Close(kInstant, std::exchange(mOnFinished, nullptr));
}

TaskNotificationBarMediator::TaskNotificationBarMediator(TaskNotificationBar& view) : WindowMediator(view) {
    OnClick(view.bg, [this] {
        View().StopAnimCloseBar();
        Windows().OpenUIWindow(WindowKeys::TaskView, kAnimated);
    });
}

}  // namespace Corvane::UI
