/// The hub of the windows' lifecycle events. A handler's failure is reported and never reaches the
/// window manager.
#pragma once

#include "engine/reactive/Subscription.h"
#include "framework/ui/UITypes.h"

namespace Corvane::UI::UISystemEvent {

/// Hears the event of every window. The result identifies the handler for its removal.
Subscription RegisterAllUIEvent(UIEvent e, UICallBack cb);
void RemoveAllUIEvent(UIEvent e, Subscription cb);

/// Hears the event of the window whose object has that name, after the global handlers.
Subscription RegisterEvent(const std::string& uiName, UIEvent e, UICallBack cb);
void RemoveEvent(const std::string& uiName, UIEvent e, Subscription cb);

void Dispatch(UIWindowBase* ui, UIEvent e, const UIArgs& args = {});

}  // namespace Corvane::UI::UISystemEvent
