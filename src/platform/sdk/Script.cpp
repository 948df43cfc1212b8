/*
 * Joins service and entry into one dotted settings path, such as standIns.review.available.
 */
#include "platform/sdk/Script.h"

#include <fmt/core.h>

#include "engine/core/Settings.h"

namespace platform {

const engine::Value& Script::Get(std::string_view entry) const {
    return engine::Settings::Get(fmt::format("standIns.{}.{}", mService, entry));
}

}  // namespace platform
