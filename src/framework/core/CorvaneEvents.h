/// The typed events of the framework itself.
#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace Corvane::CorvaneEvents {

/// Asks for a message panel to be shown or hidden.
struct CommonMessagePanel {
    bool IsShow = false;
    std::string Title;
    std::string Content;
    Action Callback = [] {};
};

}  // namespace Corvane::CorvaneEvents
