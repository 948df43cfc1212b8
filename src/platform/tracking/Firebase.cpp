/*
 * Answers the dependency check with a scripted status on the SDK thread, and journals events with
 * their parameters in the order given.
 */
#include "platform/tracking/Firebase.h"

#include "platform/sdk/Journal.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform::Firebase {
namespace {

constexpr std::string_view kService = "firebase";

}  // namespace

void CheckAndFixDependenciesAsync(std::function<void(const std::string&)> continuation) {
    // Read here and copied into the closure, so the other thread never touches the settings and a
    // missing entry throws to the caller.
    const std::string status = Script(kService).Get("dependencyStatus").AsString();
    SdkThread::Deliver([continuation = std::move(continuation), status] { continuation(status); });
}

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    engine::Value::Map values;
    for (const Parameter& parameter : parameters) values.emplace_back(parameter.name, parameter.value);
    Journal::Of(kService).Add("event", {{"name", name}, {"parameters", std::move(values)}});
}

}  // namespace platform::Firebase
