#include "content/art/Art.h"

#include "content/Steps.h"

namespace content {

void BuildArt(Build& build) {
    std::vector<SourceFile> drawings = RunArtGenerators(build);
    for (SourceFile& file : build.Sources("content/art", ".svg")) drawings.push_back(std::move(file));

    std::vector<SourceFile> sprites;
    std::vector<SourceFile> themes;
    for (SourceFile& file : drawings)
        (file.Folder() == "themes" ? themes : sprites).push_back(std::move(file));
    BuildAtlases(build, sprites);
    BuildThemePictures(build, themes);
}

}  // namespace content
