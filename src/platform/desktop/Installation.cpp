/*
 * Finds the game's folder from the executable's own place, so the working directory does not
 * matter, and loads the settings from it.
 */
#include "platform/desktop/Installation.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"

namespace platform {

Installation Installation::Find() {
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For an executable in /usr/bin these are /usr/bin and then /usr/share/tessaly; the first with
    // the start scene wins.
    for (const std::filesystem::path& folder : {beside, beside.parent_path() / "share/tessaly"}) {
        Installation candidate(folder);
        // With the start scene there, the loading page can explain whatever else is missing.
        if (engine::Files::Exists(candidate.Bundles() + "/scenes.tovra3d")) return candidate;
    }
    throw std::runtime_error("the game's bundles are missing from " + Installation(beside).Bundles() +
                             "; scripts/run builds them");
}

void Installation::LoadSettings(const std::string& overrides) const {
    // The defaults must load first, for the overrides to lie over them.
    engine::Settings::Load(mFolder + "/settings.yaml");
    if (!overrides.empty()) engine::Settings::Load(overrides);
}

}  // namespace platform
