/// The parts of the art step.
#pragma once

#include "content/pipeline/Build.h"

namespace content {

/// Runs the generators that changed and returns what all of them draw, with paths of the form
/// "<generator>/<folder>/<name>.svg".
std::vector<SourceFile> RunArtGenerators(Build& build);

/// Each drawing becomes a sprite of the atlas that its folder names.
void BuildAtlases(Build& build, const std::vector<SourceFile>& drawings);

/// Each drawing, named after its theme's id, gives a background, a blurred one and an icon.
void BuildThemePictures(Build& build, const std::vector<SourceFile>& drawings);

}  // namespace content
