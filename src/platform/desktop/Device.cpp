/*
 * Turns the command line's options into a filled-in `Application`. The bundles are looked for
 * first, because the members are declared in that order, so a missing installation throws before
 * the data folder is made or held.
 */
#include "platform/desktop/Device.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Locale.h"

namespace platform {
namespace {

// A code that was given is never replaced by the system's language: "pt_BR" passes as Portuguese,
// "it" throws.
engine::SystemLanguage ChooseLanguage(const std::string& code) {
    if (code.empty()) return DetectLanguage();
    if (const auto language = ParseLanguage(code)) return *language;
    throw std::runtime_error("unknown language \"" + code + "\"; the game has en, de, fr, ja, es and pt");
}

}  // namespace

Device::Device(const DeviceOptions& options)
    : mInstallation(Installation::Find()),
      mDataFolder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir) {
    mInstallation.LoadSettings(options.settingsFile);
    engine::Application& application = engine::Application::Instance();
    application.systemLanguage = ChooseLanguage(options.language);
    application.packageAssetsPath = mInstallation.Bundles();
    application.persistentDataPath = mDataFolder.Path();
    application.deviceId = mDataFolder.DeviceId();
    application.openUrl = OpenLink;
}

}  // namespace platform
