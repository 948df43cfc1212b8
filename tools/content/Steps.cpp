#include "content/Steps.h"

namespace content {
namespace {

void CopySettings(Build& build) {
    build.Ship("settings.yaml", build.Source("config/settings.yaml").bytes);
}

void WriteBundles(Build& build) {
    build.WriteBundles();
}

// Tables come after the steps that add rows, and templates after everything that they can name.
// clang-format off
constexpr void (*kSteps[])(Build&) = {
    BuildFonts,
    BuildTexts,
    BuildArt,
    BuildSounds,
    BuildLevels,
    BuildTables,
    BuildTemplates,
    CopySettings,
    WriteBundles,
};
// clang-format on

}  // namespace

void BuildAll(Build& build) {
    for (const auto step : kSteps) {
        build.Try([&] { step(build); });
        if (!build.Errors().empty()) return;
    }
}

}  // namespace content
