/// The steps of the content build. Each reads its sources and adds its assets to the `Build`.
#pragma once

#include "content/pipeline/Build.h"

namespace content {

void BuildArt(Build& build);
void BuildFonts(Build& build);
void BuildSounds(Build& build);
void BuildLevels(Build& build);
void BuildTexts(Build& build);
void BuildTables(Build& build);
void BuildTemplates(Build& build);

/// Runs every step and writes the bundles. Stops after the first step that reports errors.
void BuildAll(Build& build);

}  // namespace content
