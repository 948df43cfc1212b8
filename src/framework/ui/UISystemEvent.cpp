/*
 * Keeps two tables of handlers, one for all windows and one by object name, each listing its
 * handlers by event in the order they were added. Registering stores a shared handler and returns
 * the subscription that later removes it. `Dispatch` runs the global list and then the window's
 * own, each through `Run`, which catches standard exceptions and reports them.
 */
#include "framework/ui/UISystemEvent.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI::UISystemEvent {
namespace {

struct Handler : Registration {
    UICallBack call;
};
using Handlers = std::map<UIEvent, std::vector<std::shared_ptr<Handler>>>;

Handlers s_allUIEvents;
std::map<std::string, Handlers> s_singleUIEvents;

const char* NameOf(UIEvent e) {
    // Indexed by the enum's value, so the names must stay in the order of `UIEvent`.
    constexpr const char* kNames[] = {"OnOpen",
                                      "OnOpened",
                                      "OnClose",
                                      "OnClosed",
                                      "OnHide",
                                      "OnShow",
                                      "OnInit",
                                      "OnDestroy",
                                      "OnRefresh",
                                      "OnStartEnterAnim",
                                      "OnCompleteEnterAnim",
                                      "OnStartExitAnim",
                                      "OnCompleteExitAnim"};
    return kNames[static_cast<int>(e)];
}

Subscription Add(Handlers& handlers, UIEvent e, UICallBack cb) {
    return Subscription(
        handlers[e].emplace_back(std::make_shared<Handler>(Handler{{Owner::Process()}, std::move(cb)})));
}

/// False when the event has no handlers at all.
bool Remove(Handlers& handlers, UIEvent e, Subscription& cb) {
    if (handlers[e].empty()) return false;
    // Disposing comes first, because the erase finds the handler by its no longer being live.
    cb.Dispose();
    std::erase_if(handlers[e], [](const auto& handler) { return !handler->Live(); });
    return true;
}

void Run(Handlers& handlers, UIWindowBase& ui, UIEvent e, const UIArgs& args) {
    // A handler may add or remove handlers while the list runs. The copy keeps the loop valid and
    // the handlers alive; one added now waits for the next dispatch, and the `Live` check skips
    // one removed meanwhile.
    const auto snapshot = handlers[e];
    // The `try` encloses the whole loop: if the second of three handlers throws, the third does
    // not run, but `Dispatch` still goes on to the window's own list.
    try {
        for (const auto& handler : snapshot) {
            if (handler->Live()) handler->call(ui, args);
        }
    } catch (const std::exception& failure) {
        Problems::Report(fmt::format("UISystemEvent Dispatch error:{}", failure.what()));
    }
}

}  // namespace

Subscription RegisterAllUIEvent(UIEvent e, UICallBack cb) {
    return Add(s_allUIEvents, e, std::move(cb));
}

void RemoveAllUIEvent(UIEvent e, Subscription cb) {
    if (!Remove(s_allUIEvents, e, cb)) Log::Error(fmt::format("RemoveAllUIEvent don't exits: {}", NameOf(e)));
}

Subscription RegisterEvent(const std::string& uiName, UIEvent e, UICallBack cb) {
    return Add(s_singleUIEvents[uiName], e, std::move(cb));
}

void RemoveEvent(const std::string& uiName, UIEvent e, Subscription cb) {
    if (Remove(s_singleUIEvents[uiName], e, cb)) return;
    Log::Error(fmt::format("RemoveEvent 不存在的事件！ UIName {} UIEvent {}", uiName, NameOf(e)));
}

void Dispatch(UIWindowBase* ui, UIEvent e, const UIArgs& args) {
    if (!ui) {
        Log::Error("Dispatch UI is null!");
        return;
    }
    Run(s_allUIEvents, *ui, e, args);
    // Looked up with `find`, so that a window without handlers of its own gets no entry.
    const auto own = s_singleUIEvents.find(ui->object().name);
    if (own != s_singleUIEvents.end()) Run(own->second, *ui, e, args);
}

}  // namespace Corvane::UI::UISystemEvent
