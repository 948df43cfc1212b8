#include "content/Steps.h"

namespace content {
namespace {

void CopySettings(Build& build) {
    build.Ship("settings.yaml", build.Source("config/settings.yaml").bytes);
}

void WriteBundles(Build& build) {
    build.WriteBundles();
}

// Templates come after everything that they can name.
constexpr void (*kSteps[])(Build&) = {
    BuildFonts, BuildArt, BuildTemplates, CopySettings, WriteBundles,
};

}  // namespace

void BuildAll(Build& build) {
    for (const auto step : kSteps) {
        build.Try([&] { step(build); });
        if (!build.Errors().empty()) return;
    }
}

}  // namespace content
