/// How one stand-in behaves: its section of the settings under `standIns`. Entries are read at the
/// moment they matter, so a test can change them as it goes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace platform {

class Script {
public:
    explicit Script(std::string_view service) : mService(service) {}

    const std::string& Service() const { return mService; }

    /// These throw `DataError` for a missing entry.
    const engine::Value& Get(std::string_view entry) const;
    bool Flag(std::string_view entry) const { return Get(entry).AsBool(); }
    double Number(std::string_view entry) const { return Get(entry).AsDouble(); }

private:
    std::string mService;
};

}  // namespace platform
