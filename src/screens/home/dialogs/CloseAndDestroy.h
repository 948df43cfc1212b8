/// The way out for a window that is too seldom seen to be worth keeping.
#pragma once

#include "framework/ui/UIManager.h"

namespace Corvane::UI {

/// Closes the window with its animation, destroys it and then runs `afterwards`.
inline void CloseAndDestroy(UIWindowBase& window, Action afterwards = {}) {
    window.Close(kAnimated, [afterwards](UIWindowBase& closed, const UIArgs&) {
        Windows().DestroyUI(closed);
        if (afterwards) afterwards();
    });
}

}  // namespace Corvane::UI
