/// Opens queued popups one after another, each when the one before it has closed.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "framework/core/Singleton.h"

namespace Corvane::UI {

class UIOrderedPopupHelper final : public Singleton<UIOrderedPopupHelper> {
public:
    /// Opens its window if that is due, and says whether it did.
    using Trigger = std::function<bool()>;

    /// Queues the pass announcement, once more for each call.
    void Init() override;

    void EnqueuePopups(std::string uiWindowName) { mNeedPopupUITypes.push_back(std::move(uiWindowName)); }
    /// Empty when nothing is queued.
    std::string DequeuePopups();
    /// The first trigger of a window stays.
    void RegisterTriggerCallback(const std::string& uiWindowName, Trigger callback);

    void StartProcessPopups() { FindNextPopup(); }
    /// Drops entries until one opens its window; that one stays queued while it is shown.
    void FindNextPopup();
    void CloseUITriggerNextPopup(const std::string& windowName);

private:
    friend Singleton;
    UIOrderedPopupHelper() = default;

    std::deque<std::string> mNeedPopupUITypes;
    std::map<std::string, Trigger> mTriggerNextCallbackDict;
};

}  // namespace Corvane::UI
