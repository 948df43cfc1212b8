/// The part of the window manager that runs enter and exit animations, one at a time for each window.
/// The callback runs when the animation reports its end; `EndEnterAnim` and `EndExitAnim` end at once.
#pragma once

#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI {

class UIAnimManager final : public Component {
public:
    static void StartEnterAnim(UIWindowBase& ui, UICallBack callBack, UIArgs objs);
    static void EndEnterAnim(UIWindowBase& ui, const UICallBack& callBack, const UIArgs& objs);
    static void StartExitAnim(UIWindowBase& ui, UICallBack callBack, UIArgs objs);
    static void EndExitAnim(UIWindowBase& ui, const UICallBack& callBack, const UIArgs& objs);

    /// Brings a running animation to its end at once. Left alone, a late exit would close a window
    /// that has been opened again, and a late entry would mark a closed one as open.
    static void Settle(UIWindowBase& ui);

private:
    /// Remembers `end` as the window's pending step and gives the call that takes it.
    static UIAnimCallBack Await(UIWindowBase& ui, Action end);
    static void EndPending(UIWindowBase& ui);
};

}  // namespace Corvane::UI
