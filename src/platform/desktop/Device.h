/// Makes this computer the game's device: loads the settings, takes the data folder and fills in
/// `Application`. It must outlive the game.
#pragma once

#include <string>

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Installation.h"

namespace platform {

/// As given on the command line; empty means the default.
struct DeviceOptions {
    std::string dataDir;
    std::string language;
    std::string settingsFile;
};

class Device {
public:
    /// Throws `std::runtime_error` with one line for the player.
    explicit Device(const DeviceOptions& options);

    const Installation& Installed() const { return mInstallation; }

private:
    Installation mInstallation;
    DataFolder mDataFolder;
};

}  // namespace platform
