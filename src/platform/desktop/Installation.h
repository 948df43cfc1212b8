/// The read-only files that come with the game: beside the executable, or in ../share/tessaly from it.
#pragma once

#include <string>

namespace platform {

class Installation {
public:
    /// Throws `std::runtime_error` when neither place has the bundles.
    static Installation Find();

    std::string Bundles() const { return mFolder + "/bundles"; }
    std::string Icon() const { return mFolder + "/icon.png"; }
    /// Loads the default settings and lays `overrides`, a file's path unless empty, over them.
    void LoadSettings(const std::string& overrides) const;

private:
    explicit Installation(std::string folder) : mFolder(std::move(folder)) {}

    std::string mFolder;
};

}  // namespace platform
