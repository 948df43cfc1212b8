/// The banner that slides in from the top for a completed task. `Refresh` takes the task's id and an
/// `Action`, which runs once the banner has gone, however that came about.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class TaskNotificationBar final : public UIWindowBase {
public:
    Ref<Button> bg;
    Ref<Transform> rootNode;  ///< The sliding panel.
    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Text> taskTitleText;
    Ref<Text> taskProgressText;

    void Bind(Fields& fields) override;
    void OnRefresh(const UIArgs& args) override;
    /// Takes the key only while the banner is fully shown, and then closes the whole queue, so that one
    /// press clears the banners however many follow. While it slides the key goes to the window below.
    bool OnBackPressed() override;

    /// Closes the banner at once, making way for the next.
    void StopAnimCloseBar();

private:
    Sequence mSlide;
    Action mOnFinished;
    bool mFullyShown = false;  // Between sliding in and sliding out.
};

class TaskNotificationBarMediator final : public WindowMediator<TaskNotificationBar> {
public:
    explicit TaskNotificationBarMediator(TaskNotificationBar& view);
};

}  // namespace Corvane::UI
