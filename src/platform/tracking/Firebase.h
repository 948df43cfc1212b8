/// A local stand-in for the analytics service. It follows `standIns.firebase` in the settings, and
/// everything ends in `Journal::Of("firebase")`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace platform::Firebase {

struct Parameter {
    std::string name;
    engine::Value value;  ///< A text, an integer or a number.
};

/// The status of a successful dependency check.
inline constexpr std::string_view kAvailable = "Available";

/// `continuation` gets the name of the status, on another thread.
void CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> continuation);
void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

}  // namespace platform::Firebase
