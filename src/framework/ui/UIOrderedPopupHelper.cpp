/*
 * Works through a queue of window names, asking the trigger registered for the head name whether
 * its window opens. A trigger that returns true stops the walk with its name still at the head.
 * `CloseUITriggerNextPopup` then drops the head and walks on, and ignores names that are not
 * queued, so closing an unrelated window moves nothing.
 */
#include "framework/ui/UIOrderedPopupHelper.h"

#include "framework/constants/ConstDefine.h"
#include "framework/ui/UIManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {

void UIOrderedPopupHelper::Init() {
    const std::string key(WindowKeys::PassWelcomeView);
    EnqueuePopups(key);
    RegisterTriggerCallback(key, [] {
        if (Player().CurLevel() < ConstDefine::PASS_UNLOCK_LEVEL || Player().HasShowPassWelcome())
            return false;
        Windows().OpenUIWindow(WindowKeys::PassWelcomeView, kAnimated);
        return true;
    });
}

std::string UIOrderedPopupHelper::DequeuePopups() {
    if (mNeedPopupUITypes.empty()) return {};
    std::string head = std::move(mNeedPopupUITypes.front());
    mNeedPopupUITypes.pop_front();
    return head;
}

void UIOrderedPopupHelper::RegisterTriggerCallback(const std::string& uiWindowName, Trigger callback) {
    if (!uiWindowName.empty() && callback)
        mTriggerNextCallbackDict.emplace(uiWindowName, std::move(callback));
}

void UIOrderedPopupHelper::FindNextPopup() {
    while (!mNeedPopupUITypes.empty()) {
        const auto trigger = mTriggerNextCallbackDict.find(mNeedPopupUITypes.front());
        // A name without a trigger is dropped like one whose trigger declines: if A declines and B
        // opens, the queue A, B, C becomes B, C.
        if (trigger != mTriggerNextCallbackDict.end() && trigger->second()) return;
        DequeuePopups();
    }
}

void UIOrderedPopupHelper::CloseUITriggerNextPopup(const std::string& windowName) {
    if (std::ranges::count(mNeedPopupUITypes, windowName) == 0) return;
    DequeuePopups();
    FindNextPopup();
}

}  // namespace Corvane::UI
