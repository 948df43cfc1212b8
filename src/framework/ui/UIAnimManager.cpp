/*
 * Announces the start of a transition, lets the window animate and finishes through a step kept in
 * the window's `mEndTransition`. The animation's own report and `Settle` both take that step
 * through `EndPending`, so whichever comes first runs it.
 */
#include "framework/ui/UIAnimManager.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Problems.h"
#include "framework/ui/UISystemEvent.h"

namespace Corvane::UI {

void UIAnimManager::StartEnterAnim(UIWindowBase& ui, UICallBack callBack, UIArgs objs) {
    UISystemEvent::Dispatch(&ui, UIEvent::OnStartEnterAnim);
    // The callback and arguments are captured by value because the step can run long after this
    // call returns.
    ui.EnterAnim(Await(ui, [&ui, callBack, objs] { EndEnterAnim(ui, callBack, objs); }));
}

void UIAnimManager::EndEnterAnim(UIWindowBase& ui, const UICallBack& callBack, const UIArgs& objs) {
    Guarded([&] {
        UISystemEvent::Dispatch(&ui, UIEvent::OnCompleteEnterAnim);
        ui.OnCompleteEnterAnim();
        callBack(ui, objs);
    });
}

void UIAnimManager::StartExitAnim(UIWindowBase& ui, UICallBack callBack, UIArgs objs) {
    UISystemEvent::Dispatch(&ui, UIEvent::OnStartExitAnim);
    ui.ExitAnim(Await(ui, [&ui, callBack, objs] { EndExitAnim(ui, callBack, objs); }));
}

void UIAnimManager::EndExitAnim(UIWindowBase& ui, const UICallBack& callBack, const UIArgs& objs) {
    Guarded([&] {
        UISystemEvent::Dispatch(&ui, UIEvent::OnCompleteExitAnim);
        ui.OnCompleteExitAnim();
        callBack(ui, objs);
    });
}

void UIAnimManager::Settle(UIWindowBase& ui) {
    Tweens::Complete(ui.mTransition);
    // Covers an animation that did not report when completed; if it did, nothing is pending any
    // more.
    EndPending(ui);
    ui.mTransition.Reset();
}

UIAnimCallBack UIAnimManager::Await(UIWindowBase& ui, Action end) {
    ui.mEndTransition = std::move(end);
    // The window is held by reference, so the transition is checked before the window is touched.
    return [&ui, transition = Owner(ui.mTransition)] {
        if (transition.Alive()) EndPending(ui);
    };
}

void UIAnimManager::EndPending(UIWindowBase& ui) {
    // The step is taken out before it runs, so it cannot run twice and may itself leave a new
    // pending step.
    if (const Action end = std::exchange(ui.mEndTransition, nullptr)) end();
}

}  // namespace Corvane::UI
